/*
 * Runs one web request per object through libcurl's non-blocking multi interface. The constructor
 * hands the options to a Connection, and Poll then pushes the transfer on; bytes arrive in Receive
 * during that call, and the end or a failure is stored as the outcome. Once there is an outcome,
 * Poll does no more work, Progress says 1 and TakeResponse turns it into an answer or a reason.
 * Without the library there is no Connection, which counts as a transfer that has already failed.
 */
#include "platform/network/WebTransfer.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cctype>

namespace Platform {
namespace {

/// The functions of libcurl that transfers call. The library is opened at the first transfer and not linked: with the
/// libraries that it brings it would add about 10 ms to every launch, and most runs never go online.
struct Curl {
    /// Empty when the library or one of its functions cannot be found.
    static const std::optional<Curl>& Library();

    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetOption;
    decltype(&curl_easy_getinfo) easyGetInfo;
    decltype(&curl_easy_strerror) easyError;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAdd;
    decltype(&curl_multi_remove_handle) multiRemove;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_slist_append) listAppend;
    decltype(&curl_slist_free_all) listFree;
};

const std::optional<Curl>& Curl::Library()
{
    // Filled once, by the first caller. A failed load is kept as well, so it is not tried again in
    // this run.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        // Never closed: transfers may live until the process ends.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        bool isWhole = library != nullptr;
        // After the first name that is missing, `isWhole` stays false: the remaining pointers
        // become null without a lookup, and the whole table is given up.
        const auto find = [&](const char* name, auto& function) {
            using Function = std::remove_reference_t<decltype(function)>;
            function = isWhole ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
            isWhole = function != nullptr;
        };
        Curl found{};
        find("curl_easy_init", found.easyInit);
        find("curl_easy_cleanup", found.easyCleanup);
        find("curl_easy_setopt", found.easySetOption);
        find("curl_easy_getinfo", found.easyGetInfo);
        find("curl_easy_strerror", found.easyError);
        find("curl_multi_init", found.multiInit);
        find("curl_multi_cleanup", found.multiCleanup);
        find("curl_multi_add_handle", found.multiAdd);
        find("curl_multi_remove_handle", found.multiRemove);
        find("curl_multi_perform", found.multiPerform);
        find("curl_multi_info_read", found.multiInfoRead);
        find("curl_slist_append", found.listAppend);
        find("curl_slist_free_all", found.listFree);
        return isWhole ? std::optional(found) : std::nullopt;
    }();
    return curl;
}

} // namespace

struct WebTransfer::Connection {
    // libcurl calls this with each piece of the answer; its element size is always 1, so `count`
    // is in bytes. Returning less than `count` makes libcurl end the transfer with
    // CURLE_WRITE_ERROR, which TakeResponse reports as too long. With a limit of 1000 and 900
    // bytes held, a piece of 100 still fits and one of 101 does not.
    static size_t Receive(char* bytes, size_t, size_t count, void* self)
    {
        auto& connection = *static_cast<Connection*>(self);
        if (connection.received.size() + count > connection.request.sizeLimit)
            return 0;
        connection.received.append(bytes, count);
        return count;
    }

    explicit Connection(const Curl& curl)
        : curl(curl),
          headers(nullptr, curl.listFree),
          multi(curl.multiInit(), curl.multiCleanup),
          easy(curl.easyInit(), curl.easyCleanup)
    {
    }
    // The easy handle must leave the multi handle before either is freed. The members then go in
    // reverse order: easy, multi, and last the header list.
    ~Connection() { curl.multiRemove(multi.get(), easy.get()); }

    // The order of the members matters: `curl` supplies the functions that make and free the
    // handles, and `request` and `headers` must outlive the easy handle, which keeps pointers into
    // them.
    const Curl& curl;
    WebRequest request;
    std::string received;
    std::optional<CURLcode> outcome;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi;
    std::unique_ptr<CURL, void (*)(CURL*)> easy;
};

WebTransfer::WebTransfer(WebRequest toSend)
{
    constexpr long mostRedirects = 5;
    const auto& curl = Curl::Library();
    if (!curl)
        return;
    connection = std::make_unique<Connection>(*curl);
    // Moved to its final place before any option is set, because libcurl does not copy the body
    // but reads it from here while sending.
    const WebRequest& request = connection->request = std::move(toSend);
    // The option's value goes through C variadic arguments, which convert nothing to the expected
    // type. Numbers must therefore be passed as long or curl_off_t, hence 1L and the cast below.
    const auto set = [this](CURLoption option, auto value) {
        connection->curl.easySetOption(connection->easy.get(), option, value);
    };

    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    // Or else giving a transfer up would wait for its name lookup to end.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_WRITEFUNCTION, Connection::Receive);
    set(CURLOPT_WRITEDATA, connection.get());
    // The directory is cleared too, or else libcurl's default one would still be consulted beside
    // the file.
    if (!request.caFile.empty()) {
        set(CURLOPT_CAINFO, request.caFile.c_str());
        set(CURLOPT_CAPATH, nullptr);
    }
    // An empty body is still a body and is sent as a POST of length 0. The size is given
    // explicitly, so the data may contain zero bytes.
    if (request.body) {
        set(CURLOPT_POSTFIELDS, request.body->data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    } else {
        // Only downloads follow redirects, and never from https down to http.
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
    }
    // Appending returns the head of the same list, so the pointer must let go of it first;
    // otherwise `reset` would free the list that it has just been given.
    for (const std::string& header : request.headers)
        connection->headers.reset(curl->listAppend(connection->headers.release(), header.c_str()));
    set(CURLOPT_HTTPHEADER, connection->headers.get());

    // A transfer that could not be added would never report an end, so its outcome is set here and
    // the first Poll returns true.
    if (curl->multiAdd(connection->multi.get(), connection->easy.get()) != CURLM_OK)
        connection->outcome = CURLE_FAILED_INIT;
}

WebTransfer::~WebTransfer() = default;

bool WebTransfer::Poll()
{
    if (!connection || connection->outcome)
        return true;
    // Only there to satisfy both calls: the number of running transfers, then that of waiting
    // messages. With a single transfer, the first message is the one that tells of its end.
    int count = 0;
    if (connection->curl.multiPerform(connection->multi.get(), &count) != CURLM_OK)
        connection->outcome = CURLE_FAILED_INIT;
    else if (const CURLMsg* message = connection->curl.multiInfoRead(connection->multi.get(), &count))
        connection->outcome = message->data.result;
    return connection->outcome.has_value();
}

float WebTransfer::Progress() const
{
    // Without a known length, this many bytes are assumed to be still to come, so the value nears
    // 1 but does not reach it: 1 MiB received gives 0.5, and 3 MiB give 0.75.
    constexpr double guessedRest = 1 << 20;
    if (!connection || connection->outcome)
        return 1;
    curl_off_t length = -1;
    connection->curl.easyGetInfo(connection->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    const auto received = static_cast<double>(connection->received.size());
    return static_cast<float>(
        std::min(1.0, received / (length > 0 ? static_cast<double>(length) : received + guessedRest)));
}

Result<WebResponse> WebTransfer::TakeResponse()
{
    if (!connection)
        return Failure{"the network library (libcurl) cannot be loaded"};
    // Asked too early, there is no outcome yet, and the caller gets a failure instead of half an
    // answer. An HTTP error such as 404 is CURLE_OK here, as the server did answer.
    const CURLcode outcome = connection->outcome.value_or(CURLE_AGAIN);
    if (outcome != CURLE_OK)
        return Failure{outcome == CURLE_WRITE_ERROR ? "the answer is too long" : connection->curl.easyError(outcome)};
    long status = 0;
    connection->curl.easyGetInfo(connection->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // The body is moved out, so the response can be taken only once.
    return WebResponse{static_cast<int>(status), std::move(connection->received)};
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const unsigned char c : text) {
        // The range is checked first because `isalnum` depends on the locale for higher bytes.
        // Text is escaped byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes
        // two escapes.
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string WithoutCredentials(std::string_view url)
{
    // Cut first, so that a slash or an @ in the query cannot mislead the searches below.
    url = url.substr(0, url.find_first_of("?#"));
    const size_t scheme = url.find("://");
    if (scheme == url.npos)
        return std::string(url);
    const std::string_view rest = url.substr(scheme + 3);
    // Only an @ before the first slash ends the credentials: "u:p@host/a@b" becomes "host/a@b".
    // Without one, `rfind` gives npos, and adding 1 wraps it to 0, which keeps everything.
    return fmt::format("{}://{}", url.substr(0, scheme), rest.substr(rest.substr(0, rest.find('/')).rfind('@') + 1));
}

} // namespace Platform
