#pragma once

#include "hotfix/HotFixComponent.h"
#include "hotfix/ScriptCall.h"
#include "shell/ShellTest.h"

namespace orv {

/// The game at its login screen, with the test's own scripts and templates beside the shipped module.
class ScriptTest : public ShellTest {
protected:
    void SetUp() override {
        GoToLogin(Game());
        Assets::SetRoots({m_scratch.Path(), Assets::PackageRoot()});
        MyGameEntry::MyHotFix->Domain().Protect([this](lua_State* lua) {
            Script::Library(lua, "Test").Add("Note", [this](const std::string& note) { m_notes.push_back(note); });
        });
        // Spy(name, ...) makes a script type that notes each call of those methods: the name, and what can be named of
        // the arguments.
        RunScript(R"(
            function Note(...)
              local words = {}
              for i = 1, select("#", ...) do
                local value = select(i, ...)
                if type(value) == "userdata" then
                  local isNode, name = pcall(value.Name, value)
                  value = isNode and name:gsub("[^%a]", "") or "native"
                end
                words[i] = type(value) == "table" and "table" or tostring(value)
              end
              Test.Note(table.concat(words, " "))
            end
            function Spy(name, ...)
              HotFix_Project[name] = {}
              for _, method in ipairs({...}) do HotFix_Project[name][method] = function(_, ...) Note(method, ...) end end
              return HotFix_Project[name]
            end)");
    }

    static void RunScript(std::string_view text) { MyGameEntry::MyHotFix->Domain().LoadModule(text, "test"); }

    /// Empty when the script ran to its end.
    static std::string ErrorOf(std::string_view text) {
        try {
            RunScript(text);
            return "";
        } catch (const Error& failure) {
            return failure.what();
        }
    }

    std::vector<std::string> TakeNotes() { return std::exchange(m_notes, {}); }

private:
    std::vector<std::string> m_notes;
};

}  // namespace orv
