// The requests go through libcurl to a real server on loopback.
#include <httplib.h>

#include <future>
#include <thread>

#include "foundation/game_manager.h"
#include "platform/desktop/phone/curl_client.h"
#include "tests/services/services_test.h"

namespace velmora {
namespace {

constexpr const char* kConfigPath = "/vq_game/config.json";
constexpr const char* kTimePath = "/game_sdk/partner/manage/did2tsdid";

// Listens on a free port for as long as it lives.
class Listening {
 public:
  // The members are set up in the order they are declared: the port is bound for Host first, and
  // the thread then listens on it. The wait matters for the destructor, because httplib's stop()
  // does nothing to a server that is not running yet, and joining the thread would then hang.
  explicit Listening(httplib::Server& server)
      : Host("127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))),
        server_(server),
        thread_([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  // stop() makes listen_after_bind() return. The jthread is joined right after this body, so the
  // server is no longer in use once a Listening is gone.
  ~Listening() { server_.stop(); }

  const std::string Host;

 private:
  httplib::Server& server_;
  std::jthread thread_;
};

// The client is a temporary that ends with the Send statement, so a transfer has to work without
// the client that made it. The loop has no limit of its own and relies on the transfer ending in
// an answer or an error.
engine::WebAnswer Await(const engine::WebRequest& request) {
  const auto transfer = platform::CurlClient().Send(request);
  while (true) {
    if (const auto answer = transfer->Poll()) return *answer;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Runs the game's web calls against a server in the same process. Handlers run on the server's
// threads while the test thread sets the next answer, hence the mutex around status, body and the
// last request seen.
class WebThreads : public ServicesTest {
 protected:
  WebThreads() {
    // libcurl takes "*" as "no proxy for any host", so proxy settings of the machine can't divert
    // the loopback requests.
    setenv("no_proxy", "*", 1);
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(mutex_);
      posted_ = request.get_header_value("Content-Type") + " " + request.body;
      response.status = status_;
      response.set_content(body_, "application/json");
    };
    server_.Get(kConfigPath, answer).Post(kTimePath, answer);
    listening_.emplace(server_);
    // The port is known only once the server is bound, so the settings are written after that.
    // config_server is given as a bare host and port, time_server with its scheme.
    WriteSettings(
        R"({"config_server": ")" + listening_->Host + R"(", "time_server": "http://)" + listening_->Host +
        R"(", "time_game_name": "a&b", "time_device_id": "D1", "time_app_id": "7", "time_sign": "xyz"})");
    Start();
    Phone.Web().Network = std::make_unique<platform::CurlClient>();
  }

  void Serve(int status, std::string body) {
    const std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  std::string Posted() {
    const std::lock_guard lock(mutex_);
    return posted_;
  }
  // Destroys the Listening but not server_, so later requests find nobody on the port.
  void StopServer() { listening_.reset(); }

  // Transfers take real time, so each turn sleeps for a real millisecond and then runs a game
  // frame, until no request is under way.
  void RunUntilAnswered() {
    while (NetWorkHttp::Instance().IsBusy()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame();
    }
  }
  // Tells three outcomes apart: "unchanged" if the callback did not run, "" if it ran with both
  // switches off, otherwise the names of those that are on. The callback writes to a local, so the
  // request has to be finished before returning.
  std::string Switches() {
    std::string seen = "unchanged";
    FetchNetConfig([&](const NetConfig& config) {
      seen = std::string(config.enableShare ? "share" : "") + (config.enableQQ ? "group" : "");
    });
    RunUntilAnswered();
    return seen;
  }
  // Empty if no callback came, which differs from the 0 that a useless answer is reported as.
  std::optional<std::uint64_t> ServerTime() {
    std::optional<std::uint64_t> time;
    NetTime::GetCurNetTime([&](std::uint64_t answer) { time = answer; });
    RunUntilAnswered();
    return time;
  }

 private:
  std::mutex mutex_;
  int status_ = 200;
  std::string body_, posted_;
  httplib::Server server_;
  // Declared last and so destroyed first: the listening thread is joined while the server, the
  // mutex and the strings its handler uses still exist.
  std::optional<Listening> listening_;
};

TEST_F(WebThreads, OnlyAGoodAnswerChangesTheSwitches) {
  // Missing keys count as off and unknown ones are ignored, but one value of the wrong type
  // rejects the whole answer, even with a good enableShare beside it. The last body is valid JSON
  // padded with blanks, so only its length can get it refused.
  const struct {
    int Status;
    std::string Body, Seen;
  } cases[] = {
      {200, R"({"enableShare": false, "enableQQ": true})", "group"},
      {200, R"({"enableShare": true, "other": 1})", "share"},
      {200, "{}", ""},
      {404, R"({"enableShare": true})", "unchanged"},
      {200, R"({"enableShare": tr)", "unchanged"},
      {200, R"({"enableShare": true, "enableQQ": "yes"})", "unchanged"},
      {200, "[true, true]", "unchanged"},
      {200, "", "unchanged"},
      {200, std::string(50'000, '[') + std::string(50'000, ']'), "unchanged"},
      {200, R"({"enableShare": true})" + std::string(engine::kMaxWebAnswerBytes, ' '), "unchanged"},
  };
  for (const auto& [status, body, seen] : cases) {
    Serve(status, body);
    EXPECT_EQ(Switches(), seen) << status << " " << body.substr(0, 50);
  }
  // An answered "{}" would give "", so "unchanged" shows that no answer got through.
  Serve(200, "{}");
  StopServer();
  EXPECT_EQ(Switches(), "unchanged");
}

TEST_F(WebThreads, TheTimeIsReadFromARefusalOnly) {
  Serve(403, R"({"server_timestamp": 1612972800})");
  EXPECT_EQ(ServerTime(), 1612972800u);
  // The & in the game's name has to be escaped as %26, or it would start a new form field.
  EXPECT_EQ(
      Posted(),
      "application/x-www-form-urlencoded game_name=a%26b&did=D1&app_id=7&timestamp=1610959550&sign=xyz");
  Serve(400, R"({"server_timestamp": "1612972801"})");
  EXPECT_EQ(ServerTime(), 1612972801u);
  // The same body that worked with 403 counts for nothing with 200.
  Serve(200, R"({"server_timestamp": 1612972800})");
  EXPECT_EQ(ServerTime(), 0u);

  const ExpectedError error("server_timestamp");
  // Each of the eight bodies yields 0 and one logged error. The last number is above 2^64, about
  // 1.8e19, so it does not fit the 64-bit result.
  for (const char* body :
       {"", "<html>", "{}", "[1]", R"({"server_timestamp": "12x"})", R"({"server_timestamp": [1]})",
        R"({"server_timestamp": 1.5})", R"({"server_timestamp": 99999999999999999999})"}) {
    Serve(500, body);
    EXPECT_EQ(ServerTime(), 0u) << body;
  }
  EXPECT_EQ(error.Count(), 8);
}

TEST(CurlThreads, AHangingServerIsPolledAndGivenUp) {
  std::promise<void> release;
  httplib::Server server;
  // The handler blocks until the promise is set. httplib stores handlers as std::function, which
  // must be copyable, so the future is shared.
  server.Get("/", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
  const Listening listening(server);
  const engine::WebRequest request{.Url = "http://" + listening.Host + "/"};

  // Poll() returns at once without an answer, and the transfer is dropped unfinished at the end of
  // the statement.
  EXPECT_FALSE(platform::CurlClient().Send(request)->Poll().has_value());
  const engine::WebAnswer answer = Await({.Url = request.Url, .TimeoutSeconds = 0.2});
  EXPECT_EQ(answer.Status, 0);
  EXPECT_THAT(answer.Error, testing::HasSubstr("Timeout"));
  // Has to happen before listening is destroyed: its join waits for the handlers, and they wait
  // for this.
  release.set_value();
}

TEST(CurlThreads, AnUnknownCertificateAndOtherProtocolsAreRefused) {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                           EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Subject and issuer are the same, so the certificate vouches for itself. Signing comes last
  // because the signature covers the fields set before it.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer server(certificate.get(), key.get());
  const Listening listening(server);

  EXPECT_THAT(Await({.Url = "https://" + listening.Host + "/"}).Error, testing::HasSubstr("certificate"));
  EXPECT_THAT(Await({.Url = "file:///etc/hostname"}).Error, testing::HasSubstr("Unsupported protocol"));
}

using Web = ServicesTest;

TEST_F(Web, TheSharedRecordKeepsWhatARequestDoesNotOverwrite) {
  Start();
  Phone.Web().Answers = {{"good", {200, "first"}}, {"bad", {500, "refusal", "HTTP 500"}}};
  std::vector<std::string> seen;
  const auto note = [&](const NetWorkHttp::CallBackArgs& answer) {
    seen.push_back((answer.HasError ? "error " : "ok ") + answer.Json + " " + answer.ErrorMsg);
  };
  for (const auto& [url, is_post] :
       {std::pair{"good", false}, {"bad", false}, {"bad", true}, {"good", true}}) {
    NetWorkHttp::Instance().SendData(url, note, is_post, "");
  }
  Run(0.1);
  // All four calls report through one record. The failed GET leaves "first" in Json, the failed
  // POST replaces it with its own body, and the final success clears HasError but leaves the old
  // "HTTP 500" in ErrorMsg.
  EXPECT_THAT(seen, testing::ElementsAre("ok first ", "error first HTTP 500", "error refusal HTTP 500",
                                         "ok first HTTP 500"));
  EXPECT_EQ(Phone.Web().Requests.at(0).TimeoutSeconds, 10);
}

TEST_F(Web, NewYearIncludesItsFirstAndLastSecond) {
  Start();
  // Both ends are included: 1613664000 - 1612972800 is 691200 seconds, exactly eight days.
  for (const std::uint64_t inside : {1612972800, 1613663999}) EXPECT_TRUE(NetTime::IsNewYear(inside));
  for (const std::uint64_t outside : {0, 1612972799, 1613664000}) EXPECT_FALSE(NetTime::IsNewYear(outside));
}

}  // namespace
}  // namespace velmora
