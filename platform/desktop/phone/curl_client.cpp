#include "platform/desktop/phone/curl_client.h"

#include <curl/curl.h>

#include <utility>

namespace platform {
namespace {

template <typename T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

class CurlTransfer final : public engine::WebTransfer {
 public:
  explicit CurlTransfer(const engine::WebRequest& request) {
    if (!multi_ || !easy_) return;
    Set(CURLOPT_URL, request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, 3L);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for a hanging name lookup, in the middle of a frame.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (request.Body) {
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body->size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.Body->c_str());
    }
    if (!request.ContentType.empty()) {
      headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request.ContentType).c_str()));
      Set(CURLOPT_HTTPHEADER, headers_.get());
    }
    started_ = curl_multi_add_handle(multi_.get(), easy_.get()) == CURLM_OK;
  }

  ~CurlTransfer() override {
    if (started_) curl_multi_remove_handle(multi_.get(), easy_.get());
  }

  std::optional<engine::WebAnswer> Poll() override {
    if (!started_) return Failure("The request could not be started");
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(multi_.get(), &running); code != CURLM_OK) {
      return Failure(curl_multi_strerror(code));
    }
    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(multi_.get(), &queued);
    if (done == nullptr) return std::nullopt;
    if (done->data.result == CURLE_WRITE_ERROR) return Failure("The answer is too long");
    if (done->data.result != CURLE_OK) return Failure(curl_easy_strerror(done->data.result));

    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return engine::WebAnswer{status, std::move(body_), status == 200 ? "" : "HTTP " + std::to_string(status)};
  }

 private:
  static engine::WebAnswer Failure(std::string reason) { return {.Error = std::move(reason)}; }

  static std::size_t Receive(char* data, std::size_t /*size*/, std::size_t count, void* self) {
    std::string& body = static_cast<CurlTransfer*>(self)->body_;
    if (body.size() + count > engine::kMaxWebAnswerBytes) return 0;
    body.append(data, count);
    return count;
  }

  template <typename Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::string body_;
  bool started_ = false;
};

}  // namespace

std::unique_ptr<engine::WebTransfer> CurlClient::Send(const engine::WebRequest& request) {
  return std::make_unique<CurlTransfer>(request);
}

}  // namespace platform
