// The commands that a Playtest understands, in one table to a topic.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vessimor {

class Playtest;

// The words after a command's name. Asking for one that is missing or malformed fails the command.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_Words(std::move(words)) {}

    bool Has(std::size_t index) const { return index < m_Words.size(); }
    const std::string& Word(std::size_t index) const;
    int Integer(std::size_t index) const;
    float Number(std::size_t index) const;
    // The words from there on, with single spaces between them.
    std::string Rest(std::size_t index) const;

private:
    std::vector<std::string> m_Words;
};

struct Command {
    std::string_view name;
    void (*run)(Playtest& game, const Arguments& arguments);
};

// Time, pointer, keys and screenshots.
std::span<const Command> BasicCommands();
// Stages and dialogs.
std::span<const Command> ShellCommands();
// Cells, and the bot.
std::span<const Command> BoardCommands();

} // namespace vessimor
