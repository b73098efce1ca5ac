/*
 * Reads the driver's small command language. RunCommand cuts a line into a name and words, finds
 * the name in a table, checks the number of words and calls the entry's function with a Call.
 * Those functions convert the words and pass them to the Driver, and errors travel as exceptions
 * up to whoever sent the line. A new command needs just a new row in the table.
 */
#include "driver/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/Covering.h"
#include "driver/Driver.h"
#include "driver/StartGame.h"
#include "driver/player/Player.h"
#include "engine/Time.h"

namespace orv {
namespace {

// The carriage return is among them, so lines with Windows endings read the same.
constexpr std::string_view Blanks = " \t\r";

/// Removes the first word from `text` and returns it.
std::string_view TakeWord(std::string_view& text) {
    // Both searches may answer npos; the min turns that into the end of the text, since
    // remove_prefix must not go beyond it.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(Blanks));
    // Removes a single blank after the word and leaves the others, so what "type  a" types begins
    // with a blank.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// One use of a command.
struct Call {
    Driver& Game;
    std::ostream& Answers;
    /// All that follows the command's name, blanks included.
    std::string Rest;
    // Views into the line given to RunCommand, not into Rest, so a Call must not outlive that
    // line.
    std::vector<std::string_view> Words{};

    // The entire word has to be a number: "1.5x" stops early and is refused. from_chars also
    // accepts "inf" and "nan", hence the test for finite values. A missing word makes at() throw.
    float Number(std::size_t index) const {
        const std::string_view word = Words.at(index);
        float value = 0;
        const auto result = std::from_chars(word.begin(), word.end(), value);
        if (result.ec != std::errc() || result.ptr != word.end() || !std::isfinite(value))
            throw std::runtime_error(fmt::format("'{}' is not a number.", word));
        return value;
    }

    float Seconds(std::size_t index) const {
        if (Number(index) < 0) throw std::runtime_error("A time can not be negative.");
        return Number(index);
    }

    bool Switch(std::size_t index) const {
        // at() guards the index here, which lets the return below use the unchecked form.
        if (Words.at(index) != "on" && Words.at(index) != "off") throw std::runtime_error("Expected 'on' or 'off'.");
        return Words[index] == "on";
    }
};

/// Takes a shot whenever so much game time has passed, and also before a tap once a third of it has, since forms are
/// open mostly between taps. Writes beside each shot what lies over what.
void Watch(const Call& call, float seconds) {
    const std::string rest = call.Rest.substr(call.Rest.find(call.Words[1]));
    const std::filesystem::path folder(rest);
    std::filesystem::create_directories(folder);
    // Starting one interval in the past lets the first call take a shot even at time 0. The value
    // is shared because the callback is still called after this function has returned.
    auto last = std::make_shared<double>(-seconds);
    Driver& game = call.Game;
    game.Watch(seconds, [&game, folder, seconds, last] {
        const double now = Time::Now();
        // With an interval of 30, a call that comes less than 10 seconds after the last shot is
        // passed over.
        if (now - *last < seconds / 3) return;
        *last = now;
        // Rounding to tenths before splitting keeps the parts consistent: 3725.4 seconds are 37254
        // tenths and give 1h02m05.4s.
        const long tenths = std::lround(now * 10);
        const std::string name =
            fmt::format("{}h{:02}m{:02}.{}s", tenths / 36000, tenths / 600 % 60, tenths / 10 % 60, tenths % 10);
        game.Shot(folder / (name + ".png"));
        // Opened to append, so the notes of all shots gather in one file, and those of an earlier
        // run into the same folder stay.
        std::ofstream covered(folder / "covered.txt", std::ios::app);
        for (const Covering& covering : FindCoverings()) covered << name << ' ' << covering.Describe() << '\n';
        for (const SeenText& cut : TextsCutByTheScreen()) covered << name << ' ' << DescribeCut(cut) << '\n';
    });
}

// Arguments is merely the text shown in the usage message; the two limits are what is enforced, so
// they have to be changed together.
struct Command {
    std::string_view Name;
    std::string_view Arguments;
    std::size_t FewestWords;
    std::size_t MostWords;
    void (*Run)(const Call&);
};

// Converts to the largest size_t, so the upper limit is never exceeded.
constexpr std::size_t AnyNumber = -1;

// The lambdas capture nothing, which lets them become plain function pointers. Commands whose text
// may contain blanks accept any number of words and read Rest.
constexpr Command Commands[] = {
    {"wait", "SECONDS", 1, 1, [](const Call& call) { call.Game.Wait(call.Seconds(0)); }},
    {"until", "NODE [SECONDS]", 1, 2,
     [](const Call& call) {
         call.Game.Until(call.Words[0], call.Words.size() > 1 ? call.Seconds(1) : Driver::PatienceSeconds);
     }},
    {"tap", "NODE", 1, 1, [](const Call& call) { call.Game.Tap(call.Words[0]); }},
    {"hold", "NODE SECONDS", 2, 2, [](const Call& call) { call.Game.Hold(call.Words[0], call.Seconds(1)); }},
    {"drag", "NODE DX DY", 3, 3,
     [](const Call& call) { call.Game.Drag(call.Words[0], call.Number(1), call.Number(2)); }},
    {"type", "TEXT", 1, AnyNumber, [](const Call& call) { call.Game.Type(call.Rest); }},
    {"focus", "on|off", 1, 1, [](const Call& call) { call.Game.Focus(call.Switch(0)); }},
    {"start", "Soldier|Master|Assassin", 1, 1,
     [](const Call& call) {
         // A name that is no profession becomes Null here, and it is left to StartGame to deal
         // with it.
         StartGame(call.Game, ParseEnum<HeroProfessionType>(call.Words[0]).value_or(HeroProfessionType::Null));
     }},
    {"play", "SECONDS", 1, 1, [](const Call& call) { Play(call.Game, call.Seconds(0)); }},
    {"tree", "", 0, 0, [](const Call& call) { call.Answers << call.Game.Tree(); }},
    {"watch", "SECONDS FOLDER", 2, AnyNumber, [](const Call& call) { Watch(call, call.Seconds(0)); }},
    {"covered", "", 0, 0,
     [](const Call& call) {
         for (const Covering& covering : FindCoverings()) call.Answers << covering.Describe() << '\n';
         for (const SeenText& cut : TextsCutByTheScreen()) call.Answers << DescribeCut(cut) << '\n';
     }},
    {"dump", "KEY", 1, AnyNumber, [](const Call& call) { call.Answers << call.Game.Dump(call.Rest) << '\n'; }},
    {"shot", "FILE", 1, AnyNumber, [](const Call& call) { call.Game.Shot(call.Rest); }},
};

}  // namespace

void RunCommand(Driver& driver, std::string_view line, std::ostream& answers) {
    // For a line of blanks alone npos + 1 is 0, which leaves it empty. Without this trim, several
    // blanks at the end would count as an additional, empty word.
    line = line.substr(0, line.find_last_not_of(Blanks) + 1);
    const std::string_view name = TakeWord(line);
    if (name.empty() || name.starts_with('#')) return;
    const auto command = std::ranges::find(Commands, name, &Command::Name);
    if (command == std::end(Commands)) throw std::runtime_error(fmt::format("There is no command '{}'.", name));

    // Rest is copied before the loop below, which eats the line up word by word.
    Call call{driver, answers, std::string(line)};
    while (!line.empty()) call.Words.push_back(TakeWord(line));
    // Must come before Run: the functions index Words by the limits promised in the table.
    if (call.Words.size() < command->FewestWords || call.Words.size() > command->MostWords)
        throw std::runtime_error(fmt::format("Usage: {} {}", command->Name, command->Arguments));
    command->Run(call);
    // A program that talks to the driver through a pipe may wait for this answer before it sends
    // its next line.
    answers.flush();
}

}  // namespace orv
