#include "bake_sound/studio.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vessimor {
namespace {

using Command = std::vector<std::string>;

// Sox works in integers, so a wave goes in with room for filters and reverb to raise it.
constexpr double kHeadroomDecibels = 18;
constexpr const char* kVorbisQuality = "4";

Command WithWords(Command command, const std::string& text) {
    std::istringstream words(text);
    command.insert(command.end(), std::istream_iterator<std::string>(words), {});
    return command;
}

bool Succeeds(Command command, const std::string& logPath) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error(fmt::format("cannot start {}; run `make` to install it", command[0]));
    }

    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

// A bar of the wrong length or a clipped sample earns only a remark from these programs, so remarks are read too.
void Run(const Command& command, const std::string& logPath) {
    bool good = Succeeds(command, logPath);
    std::ifstream file(logPath);
    const std::string log(std::istreambuf_iterator<char>(file), {});
    for (const char* complaint : {"Error in line", "Warning in line", "clipped"}) {
        good = good && log.find(complaint) == std::string::npos;
    }
    if (!good) {
        throw std::runtime_error(fmt::format("{} says:\n{}", command[0], log));
    }
}

// The options fix the seed of the noise and leave out dither, so that a bake repeats bit for bit.
Command Sox(Command arguments) {
    arguments.insert(arguments.begin(), {"sox", "-R", "-D"});
    return arguments;
}

} // namespace

Studio::Studio(std::string soundFont, std::string folder)
    : m_SoundFont(std::move(soundFont)), m_Folder(std::move(folder)) {}

Wave Studio::Perform(const std::string& score) const {
    std::ofstream(PathOf("score.abc")) << score;
    Run({"abc2midi", PathOf("score.abc"), "-o", PathOf("score.mid")}, PathOf("log"));

    // The empty configuration file keeps the user's own settings out of the bake.
    Command play = WithWords({"fluidsynth"}, fmt::format("-niq -f /dev/null -R 0 -C 0 -r {} -T wav -O float "
                                                         "-o synth.dynamic-sample-loading=1 -o synth.lock-memory=0",
                                                         kSampleRate));
    play.insert(play.end(), {"-F", PathOf("out.wav"), m_SoundFont, PathOf("score.mid")});
    Run(play, PathOf("log"));
    return Wave::Read(PathOf("out.wav")).Mono();
}

Wave Studio::Synthesize(const std::string& synth, double length) const {
    const Command sox = Sox({"-r", std::to_string(kSampleRate), "-c", "1", "-n", PathOf("out.wav")});
    Run(WithWords(sox, fmt::format("synth {} {} gain -{}", length, synth, kHeadroomDecibels)), PathOf("log"));
    return Wave::Read(PathOf("out.wav"));
}

Wave Studio::Treat(Wave wave, const std::string& effects) const {
    if (effects.empty()) {
        return wave;
    }
    wave.Amplify(-kHeadroomDecibels - wave.Peak());
    wave.Write(PathOf("in.wav"));
    Run(WithWords(Sox({PathOf("in.wav"), PathOf("out.wav")}), effects), PathOf("log"));
    return Wave::Read(PathOf("out.wav"));
}

void Studio::Export(const Wave& wave, const std::string& path) const {
    wave.Write(PathOf("in.wav"));
    Run(path.ends_with(".ogg") ? Sox({PathOf("in.wav"), "-C", kVorbisQuality, path})
                               : Sox({PathOf("in.wav"), "-b", "16", path}),
        PathOf("log"));
}

} // namespace vessimor
