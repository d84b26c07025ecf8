#pragma once

#include "content/bundles/AssetLoader.h"
#include "harness/SteppedEngine.h"

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

/// The asset that the test bundles hold.
struct Note {
    static void Describe(Platform::Fields<Note>& fields)
    {
        fields.Add("text", &Note::text);
        fields.Add("see", &Note::see);
    }

    std::string text;
    Platform::Asset<Note> see;
};

/// Three bundles behind a real HTTP server on loopback: "pack/main" needs "a" and "b", and "a" needs "b".
class BundleFixture : public testing::Test {
protected:
    using ErrorType = Tessel::AssetBundle::ErrorType;
    using Texts = std::vector<std::string>;
    enum class Fault { NotFound, Corrupt, Stall, Trickle };

    BundleFixture();
    ~BundleFixture() override;

    /// Writes the configuration and packs the bundles where it says. Call it once, first.
    void Configure(std::string_view loadType, std::string_view moreAttributes = "");
    /// Steps, giving the network real time to work, until the condition holds.
    void RunUntil(const std::function<bool()>& condition);
    void RunUntilOutcomes(size_t count);
    void Initialize();
    /// Loads a note; its text, or the error, joins `outcomes`.
    void LoadNote(const std::string& bundle, std::optional<std::string> name, bool isAutoUnload = false,
                  Tessel::AssetBundle::RetryHandlingDelegate handler = {});
    Tessel::AssetBundle::ErrorCallback NoteError();
    static std::string Error(ErrorType type);

    /// The next request for the file goes wrong.
    void Spoil(const std::string& file, Fault fault);
    /// The files that were asked for since the last call.
    Texts TakeRequests();
    /// "name:references" for each record of the facade's loader.
    static Texts Records();
    void StopServer();

    Harness::SteppedEngine game;
    std::filesystem::path published;
    Texts outcomes;
    /// How many quarters of a trickling answer the server may send.
    std::atomic<int> quartersAllowed = 0;

private:
    std::unique_ptr<httplib::Server> server;
    std::thread serving;
    int port = 0;
    std::atomic<bool> isStopping = false;
    std::mutex mutex;
    Texts requests;
    std::map<std::string, Fault> faults;
};
