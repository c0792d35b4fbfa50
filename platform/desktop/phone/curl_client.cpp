/*
 * Carries out web requests through libcurl without blocking, and without linking to it. Each
 * transfer owns a multi handle with a single easy handle in it: the constructor sets the request
 * up, and each Poll moves it on a little until there is an answer. Failures, a missing library
 * among them, are reported by Poll and not by Send.
 */
#include "platform/desktop/phone/curl_client.h"

#include <curl/curl.h>

#include <optional>
#include <utility>

#include "platform/posix/late_library.h"

namespace platform {
namespace {

// What the requests use of libcurl, which is opened at the first of them.
struct Libcurl {
  // The types come from curl's header, so calls are checked by the compiler although the addresses
  // are found only at run time.
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_strerror) multi_strerror;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;

  // Null when libcurl, or a function of it, is missing.
  static const Libcurl* Open() {
    return LateLibrary::Functions<Libcurl>("libcurl.so.4", [](LateLibrary& library, Libcurl& curl) {
      library.Find(curl.easy_init, "curl_easy_init");
      library.Find(curl.easy_setopt, "curl_easy_setopt");
      library.Find(curl.easy_getinfo, "curl_easy_getinfo");
      library.Find(curl.easy_strerror, "curl_easy_strerror");
      library.Find(curl.easy_cleanup, "curl_easy_cleanup");
      library.Find(curl.multi_init, "curl_multi_init");
      library.Find(curl.multi_add_handle, "curl_multi_add_handle");
      library.Find(curl.multi_perform, "curl_multi_perform");
      library.Find(curl.multi_info_read, "curl_multi_info_read");
      library.Find(curl.multi_strerror, "curl_multi_strerror");
      library.Find(curl.multi_remove_handle, "curl_multi_remove_handle");
      library.Find(curl.multi_cleanup, "curl_multi_cleanup");
      library.Find(curl.slist_append, "curl_slist_append");
      library.Find(curl.slist_free_all, "curl_slist_free_all");
    });
  }
};

// The deleter holds no state and asks for the library again at each release. A unique_ptr skips
// the deleter for null, so nothing is called through a library that could not be opened.
template <typename T, auto Libcurl::*Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { (Libcurl::Open()->*Free)(handle); })>;

class CurlTransfer final : public engine::WebTransfer {
 public:
  explicit CurlTransfer(const engine::WebRequest& request) {
    if (!multi_ || !easy_) return;
    Set(CURLOPT_URL, request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, 3L);
    // A request that starts with "https:" cannot be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Covers the whole transfer, redirects included: 2.5 seconds become 2500. To libcurl 0 means
    // no limit, and anything under a millisecond is cut to that.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for a hanging name lookup, in the middle of a frame.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    // Curl keeps this pointer, so the transfer must stay at one address while it runs.
    Set(CURLOPT_WRITEDATA, this);
    if (request.Body) {
      // The size has to be set first, because the copy below takes that many bytes. Otherwise it
      // would end at the first zero byte.
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body->size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.Body->c_str());
    }
    if (!request.ContentType.empty()) {
      // Curl does not copy the list, so it is kept in a member for as long as the transfer.
      headers_.reset(curl_->slist_append(nullptr, ("Content-Type: " + request.ContentType).c_str()));
      Set(CURLOPT_HTTPHEADER, headers_.get());
    }
    started_ = curl_->multi_add_handle(multi_.get(), easy_.get()) == CURLM_OK;
  }

  ~CurlTransfer() override {
    // The easy handle must leave the multi handle before either is cleaned up. This also drops a
    // transfer that is still under way.
    if (started_) curl_->multi_remove_handle(multi_.get(), easy_.get());
  }

  // To be called until it first gives an answer. Curl hands out the finished message once and the
  // body is moved away, so a later call would find nothing.
  std::optional<engine::WebAnswer> Poll() override {
    if (!started_) return Failure("The request could not be started");
    int running = 0;
    if (const CURLMcode code = curl_->multi_perform(multi_.get(), &running); code != CURLM_OK) {
      return Failure(curl_->multi_strerror(code));
    }
    int queued = 0;
    const CURLMsg* done = curl_->multi_info_read(multi_.get(), &queued);
    if (done == nullptr) return std::nullopt;
    // Curl reports this when Receive takes less than it was given, which it does only for an
    // answer over the limit.
    if (done->data.result == CURLE_WRITE_ERROR) return Failure("The answer is too long");
    if (done->data.result != CURLE_OK) return Failure(curl_->easy_strerror(done->data.result));

    long status = 0;
    curl_->easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // Any status but 200 counts as an error, 204 too, yet the body is still handed over.
    return engine::WebAnswer{status, std::move(body_), status == 200 ? "" : "HTTP " + std::to_string(status)};
  }

 private:
  static engine::WebAnswer Failure(std::string reason) { return {.Error = std::move(reason)}; }

  static std::size_t Receive(char* data, std::size_t /*size*/, std::size_t count, void* self) {
    std::string& body = static_cast<CurlTransfer*>(self)->body_;
    // An answer of exactly the limit is still accepted.
    if (body.size() + count > engine::kMaxWebAnswerBytes) return 0;
    body.append(data, count);
    return count;
  }

  template <typename Value>
  void Set(CURLoption option, Value value) {
    // The option's value goes through a variable argument list, where nothing converts it. It must
    // already have the type curl expects, hence 1L and the casts to long.
    curl_->easy_setopt(easy_.get(), option, value);
  }

  // The order of these members matters: the handles below are made through curl_, and they are
  // destroyed from the last up, the easy handle before the multi handle and the headers after
  // both.
  const Libcurl* curl_ = Libcurl::Open();
  Owned<curl_slist, &Libcurl::slist_free_all> headers_;
  Owned<CURLM, &Libcurl::multi_cleanup> multi_{curl_ ? curl_->multi_init() : nullptr};
  Owned<CURL, &Libcurl::easy_cleanup> easy_{curl_ ? curl_->easy_init() : nullptr};
  std::string body_;
  bool started_ = false;
};

}  // namespace

std::unique_ptr<engine::WebTransfer> CurlClient::Send(const engine::WebRequest& request) {
  return std::make_unique<CurlTransfer>(request);
}

}  // namespace platform
