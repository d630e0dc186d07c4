#include "platform/net/http_client.h"

#include <mutex>
#include <utility>

#include "platform/time/time.h"

namespace plat {
namespace {

std::mutex g_mutex;
std::shared_ptr<IHttpClient> g_client;

IHttpClient& DefaultClient() {
  static HttpClientSimulator simulator;
  return simulator;
}

class SimulatedRequest final : public HttpRequest {
 public:
  SimulatedRequest(HttpClientSimulator::Settings settings, float timeout_seconds)
      : settings_(std::move(settings)),
        started_(Time::realtimeSinceStartup()),
        timeout_(timeout_seconds > 0 ? timeout_seconds : 0) {}

  bool IsDone() override {
    if (done_) return true;
    const float waited = Time::realtimeSinceStartup() - started_;
    const bool answers = settings_.outcome != HttpClientSimulator::Outcome::Silent;
    if (answers && waited + 1e-6f >= settings_.delay && (timeout_ == 0 || settings_.delay < timeout_)) {
      if (settings_.outcome == HttpClientSimulator::Outcome::Answer) text_ = settings_.answer;
      else error_ = "Cannot connect to destination host";
      done_ = true;
    } else if (timeout_ > 0 && waited + 1e-6f >= timeout_) {
      error_ = "Request timeout";
      done_ = true;
    }
    return done_;
  }
  const std::string& Text() const override { return text_; }
  const std::string& Error() const override { return error_; }

 private:
  HttpClientSimulator::Settings settings_;
  float started_;
  float timeout_;
  bool done_ = false;
  std::string text_;
  std::string error_;
};

}  // namespace

IHttpClient& IHttpClient::Current() {
  std::lock_guard lock(g_mutex);
  return g_client ? *g_client : DefaultClient();
}

std::shared_ptr<IHttpClient> IHttpClient::Set(std::shared_ptr<IHttpClient> client) {
  std::lock_guard lock(g_mutex);
  return std::exchange(g_client, std::move(client));
}

bool HttpClientSimulator::ParseOutcome(std::string_view text, Outcome& outcome) {
  if (text == "answer") outcome = Outcome::Answer;
  else if (text == "error") outcome = Outcome::Error;
  else if (text == "silent") outcome = Outcome::Silent;
  else return false;
  return true;
}

std::shared_ptr<HttpRequest> HttpClientSimulator::Get(std::string_view url,
                                                      const std::map<std::string, std::string>& headers,
                                                      float timeout_seconds) {
  last_url_ = url;
  last_headers_ = headers;
  return std::make_shared<SimulatedRequest>(settings_, timeout_seconds);
}

}  // namespace plat
