#pragma once
// An HTTP GET behind an interface. The game builds no network client: the
// simulator answers, fails or stays silent as told, and the time-out is the
// request's own, so a silent answer ends in a time-out error.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class HttpRequest {
 public:
  virtual ~HttpRequest() = default;
  // True once the request has an answer or an error; checked once per frame.
  virtual bool IsDone() = 0;
  // The response body, "" until done or on failure.
  virtual const std::string& Text() const = 0;
  // "" on success.
  virtual const std::string& Error() const = 0;
};

class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  virtual std::shared_ptr<HttpRequest> Get(std::string_view url, const std::map<std::string, std::string>& headers,
                                           float timeout_seconds) = 0;

  // The installed client (a simulator answering with an error by default).
  static IHttpClient& Current();
  // nullptr restores the default. Returns the previous client.
  static std::shared_ptr<IHttpClient> Set(std::shared_ptr<IHttpClient> client);
};

// Answers every request after `delay` seconds of real frame time, with
// `answer` or an error, or never (silent), so the time-out fires.
class HttpClientSimulator final : public IHttpClient {
 public:
  enum class Outcome { Answer, Error, Silent };
  struct Settings {
    Outcome outcome = Outcome::Error;
    std::string answer;
    float delay = 0;
  };

  HttpClientSimulator() = default;
  explicit HttpClientSimulator(Settings settings) : settings_(std::move(settings)) {}
  // Reads "answer", "error" or "silent"; false for anything else.
  static bool ParseOutcome(std::string_view text, Outcome& outcome);

  std::shared_ptr<HttpRequest> Get(std::string_view url, const std::map<std::string, std::string>& headers,
                                   float timeout_seconds) override;
  // What the last request asked for (tests).
  const std::string& LastUrl() const { return last_url_; }
  const std::map<std::string, std::string>& LastHeaders() const { return last_headers_; }

 private:
  Settings settings_;
  std::string last_url_;
  std::map<std::string, std::string> last_headers_;
};

}  // namespace plat
