#include "platform/network/WebTransfer.h"

#include <curl/curl.h>

#include <cctype>

namespace Platform {

struct WebTransfer::Connection {
    static size_t Receive(char* bytes, size_t, size_t count, void* self)
    {
        auto& connection = *static_cast<Connection*>(self);
        if (connection.received.size() + count > connection.request.sizeLimit)
            return 0;
        connection.received.append(bytes, count);
        return count;
    }

    ~Connection() { curl_multi_remove_handle(multi.get(), easy.get()); }

    WebRequest request;
    std::string received;
    std::optional<CURLcode> outcome;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{nullptr, curl_multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
};

WebTransfer::WebTransfer(WebRequest toSend) : connection(std::make_unique<Connection>())
{
    constexpr long mostRedirects = 5;
    const WebRequest& request = connection->request = std::move(toSend);
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(connection->easy.get(), option, value); };

    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    // Or else giving a transfer up would wait for its name lookup to end.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_WRITEFUNCTION, Connection::Receive);
    set(CURLOPT_WRITEDATA, connection.get());
    if (!request.caFile.empty()) {
        set(CURLOPT_CAINFO, request.caFile.c_str());
        set(CURLOPT_CAPATH, nullptr);
    }
    if (request.body) {
        set(CURLOPT_POSTFIELDS, request.body->data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    } else {
        // Only downloads follow redirects, and never from https down to http.
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
    }
    for (const std::string& header : request.headers)
        connection->headers.reset(curl_slist_append(connection->headers.release(), header.c_str()));
    set(CURLOPT_HTTPHEADER, connection->headers.get());

    connection->multi.reset(curl_multi_init());
    if (curl_multi_add_handle(connection->multi.get(), connection->easy.get()) != CURLM_OK)
        connection->outcome = CURLE_FAILED_INIT;
}

WebTransfer::~WebTransfer() = default;

bool WebTransfer::Poll()
{
    if (connection->outcome)
        return true;
    int count = 0;
    if (curl_multi_perform(connection->multi.get(), &count) != CURLM_OK)
        connection->outcome = CURLE_FAILED_INIT;
    else if (const CURLMsg* message = curl_multi_info_read(connection->multi.get(), &count))
        connection->outcome = message->data.result;
    return connection->outcome.has_value();
}

float WebTransfer::Progress() const
{
    constexpr double guessedRest = 1 << 20;
    if (connection->outcome)
        return 1;
    curl_off_t length = -1;
    curl_easy_getinfo(connection->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    const auto received = static_cast<double>(connection->received.size());
    return static_cast<float>(
        std::min(1.0, received / (length > 0 ? static_cast<double>(length) : received + guessedRest)));
}

Result<WebResponse> WebTransfer::TakeResponse()
{
    const CURLcode outcome = connection->outcome.value_or(CURLE_AGAIN);
    if (outcome != CURLE_OK)
        return Failure{outcome == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(outcome)};
    long status = 0;
    curl_easy_getinfo(connection->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return WebResponse{static_cast<int>(status), std::move(connection->received)};
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const unsigned char c : text) {
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string WithoutCredentials(std::string_view url)
{
    url = url.substr(0, url.find_first_of("?#"));
    const size_t scheme = url.find("://");
    if (scheme == url.npos)
        return std::string(url);
    const std::string_view rest = url.substr(scheme + 3);
    return fmt::format("{}://{}", url.substr(0, scheme), rest.substr(rest.substr(0, rest.find('/')).rfind('@') + 1));
}

} // namespace Platform
