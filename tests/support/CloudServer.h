#pragma once

#include "harness/SteppedEngine.h"
#include "platform/base/Strings.h"
#include "platform/system/Deployment.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <stdexcept>
#include <thread>

namespace Platform {

/// A time-out for operations that must succeed however slow the machine is.
inline constexpr float noTimeOut = std::numeric_limits<float>::infinity();

/// Steps for as long as it takes, leaving the processor to the server in between.
inline void StepUntilAnswered(Harness::SteppedEngine& engine, const std::function<bool()>& isAnswered)
{
    while (!isAnswered()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine.Step();
    }
}

/// A real etcd of its own, run by tools/cloud-server. It ends with this object, or else with the process.
class CloudServer {
public:
    /// Returns once it serves.
    CloudServer()
    {
        const auto script = std::filesystem::read_symlink("/proc/self/exe").replace_filename("cloud-server");
        const Output output = Spawn({"setpriv", "--pdeathsig", "TERM", script, folder.Path()}, process);
        for (std::string* setting : {&endpoint, &account, &password, &caFile}) {
            const std::string line = ReadLine(output);
            const auto pieces = Split(line, '"');
            if (pieces.size() != 3)
                throw std::runtime_error("the cloud server did not start");
            *setting = pieces[1];
        }
    }

    ~CloudServer() { Stop(); }

    void Stop()
    {
        if (process == 0)
            return;
        Thaw();
        kill(process, SIGTERM);
        waitpid(std::exchange(process, 0), nullptr, 0);
    }

    /// The server still takes connections, but answers nothing.
    void Freeze() const { kill(-process, SIGSTOP); }
    void Thaw() const { kill(-process, SIGCONT); }

    /// Points the deployment settings at this server.
    void Deploy() const
    {
        Deployment& settings = Deployment::Current();
        settings.cloudEndpoint = endpoint;
        settings.cloudAccount = account;
        settings.cloudPassword = password;
        settings.cloudCaFile = caFile;
    }

    // The raw keys, through etcd's own client.
    std::string Get(const std::string& key) const { return Control({"get", "--print-value-only", key}); }
    void Put(const std::string& key, const std::string& value) const { Control({"put", key, value}); }

    std::string endpoint;
    std::string account;
    std::string password;
    std::string caFile;

private:
    using Output = std::unique_ptr<FILE, int (*)(FILE*)>;

    /// Starts a program in a process group of its own.
    static Output Spawn(std::vector<std::string> words, pid_t& started)
    {
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("there is no pipe to be had");
        Output output(fdopen(ends[0], "r"), fclose);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        const int error = posix_spawnp(&started, arguments[0], &actions, &attributes, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (error != 0)
            throw std::runtime_error(words[0] + " cannot be run");
        return output;
    }

    static std::string ReadLine(const Output& output)
    {
        std::string line;
        for (int c = fgetc(output.get()); c != EOF && c != '\n'; c = fgetc(output.get()))
            line += static_cast<char>(c);
        return line;
    }

    std::string Control(std::vector<std::string> words) const
    {
        words.insert(words.begin(), {"etcdctl", "--endpoints", endpoint, "--cacert", caFile, "--user",
                                     account + ':' + password, "--dial-timeout=2m", "--command-timeout=2m"});
        pid_t client = 0;
        const Output output = Spawn(std::move(words), client);
        const std::string line = ReadLine(output);
        int status = 0;
        if (waitpid(client, &status, 0) != client || status != 0)
            throw std::runtime_error("etcdctl failed");
        return line;
    }

    Harness::TemporaryFolder folder;
    pid_t process = 0;
};

} // namespace Platform
