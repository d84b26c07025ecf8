/*
 * Picks a reader by the first argument, sets up a throwaway environment and leaves the rest to
 * libFuzzer. The order matters: `chosen` is set before Sow asks it for seeds, and the hasty file
 * system is in place before Sow writes through it.
 */
#include "fuzz/Readers.h"
#include "harness/SteppedEngine.h"
#include "platform/storage/FileSystem.h"
#include "platform/system/Deployment.h"
#include "platform/system/Device.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*test)(const uint8_t* data, size_t size));

namespace {

using namespace Platform;

// Holds only the addresses of the readers, so it does not matter which file's globals are
// initialised first.
const std::map<std::string_view, const Fuzz::Reader*> readers{
    {"save", &Fuzz::save}, {"cloud", &Fuzz::cloud}, {"bundle", &Fuzz::bundle}, {"manifest", &Fuzz::manifest}};
const Fuzz::Reader* chosen = nullptr;

/// Waiting for the disk would take most of the time.
struct HastyFileSystem : FileSystem {
    Status Sync(const Path&) override { return {}; }
};

void Sow(const std::filesystem::path& corpus)
{
    FileSystem& files = *FileSystem::Current();
    int number = 0;
    for (const std::string& seed : chosen->makeSeeds()) {
        if (!files.CreateFolder(corpus) || !files.Write(corpus / fmt::format("seed-{}", ++number), seed))
            Log::Fatal(fmt::format("{} cannot be written", corpus.string()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || !readers.contains(argv[1])) {
        fmt::print(stderr, "fuzz save|cloud|bundle|manifest CORPUS_FOLDER|INPUT_FILE [LIBFUZZER_OPTION...]\n");
        return 2;
    }
    chosen = readers.at(argv[1]);

    // libFuzzer never returns, and only a static is cleared away by its `exit`.
    static const Harness::TemporaryFolder home;
    Clock::Set(Harness::SteppedEngine::startTime.ToTicks());
    Device::Current().dataFolder = home.Path() / "sorvanta";
    Deployment::Current().cloudEndpoint.clear();
    FileSystem::Current() = std::make_shared<HastyFileSystem>();
    Log::Redirect([](Log::Level, std::string_view) {});
    // A regular file is one input to replay and needs no seeds. A path that does not exist yet
    // counts as a corpus folder, which Sow creates.
    if (!std::filesystem::is_regular_file(argv[2]))
        Sow(argv[2]);

    // Cuts the reader's name out, since libFuzzer expects its own arguments right after the
    // program's name: `fuzz save corpus` becomes `fuzz corpus`.
    argv[1] = argv[0];
    --argc;
    ++argv;
    return LLVMFuzzerRunDriver(&argc, &argv, [](const uint8_t* data, size_t size) {
        // The callback is a plain function pointer and can capture nothing, so the reader comes
        // from a global.
        chosen->read({reinterpret_cast<const char*>(data), size});
        return 0;
    });
}
