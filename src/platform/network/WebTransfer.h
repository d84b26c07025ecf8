#pragma once

#include "platform/base/Result.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// One HTTP or HTTPS request. Certificates are always verified.
struct WebRequest {
    std::string url;
    /// With a body the request is a POST.
    std::optional<std::string> body;
    /// Whole lines, such as "Accept: text/plain".
    std::vector<std::string> headers;
    /// A PEM file with the authorities to trust instead of the system's.
    std::string caFile;
    /// A longer answer fails the transfer.
    size_t sizeLimit = 1 << 20;
};

struct WebResponse {
    bool IsSuccess() const { return status / 100 == 2; }

    int status = 0;
    std::string body;
};

/// A request under way. It never blocks: its holder polls it, and gives it up by destroying it.
class WebTransfer {
public:
    explicit WebTransfer(WebRequest request);
    ~WebTransfer();

    /// Moves it on as far as it can go now, and says whether it has ended.
    bool Poll();
    /// From 0 to 1. It grows with every byte, even when the server has not said how many there are.
    float Progress() const;
    /// Once it has ended: the server's answer, whatever its status, or why there was none.
    Result<WebResponse> TakeResponse();

private:
    struct Connection;

    std::unique_ptr<Connection> connection;
};

/// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

/// The address without its user name, password and query, fit for the log.
std::string WithoutCredentials(std::string_view url);

} // namespace Platform
