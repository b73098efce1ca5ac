/*
 * Runs short Lua scripts against the game at its login screen and checks what they can reach, what
 * they are refused and what comes back. Results travel as text: Note joins its arguments with
 * spaces, and TakeNotes hands over the lines and empties the list, so a later check starts from
 * nothing. Misuse surfaces as an Error out of RunScript, while failing handlers and routines are
 * looked for in the log. Work that takes time needs Game().Wait before its check.
 */
#include "events/ServiceEvents.h"
#include "hotfix/ScriptTest.h"
#include "services/LoopbackStore.h"

namespace orv {
namespace {

using Bridge = ScriptTest;

TEST_F(Bridge, AScriptReachesNoFileProcessOrLoader) {
    // An absent global reads as nil, and Note counts its arguments with select, so ten lookups
    // give ten nils. The last one goes through the metatable of strings, a second way to
    // string.dump.
    RunScript(R"(Note(io, os, package, debug, require, load, loadfile, dofile, string.dump, ("").dump))");
    EXPECT_THAT(TakeNotes(), ElementsAre("nil nil nil nil nil nil nil nil nil nil"));
    for (const char* address : {"file:///etc/passwd", "local:store/x"}) {
        EXPECT_THAT(ErrorOf(Format("MyGameEntry.WebRequest.Get('{0}')", address)), HasSubstr("only ask http"));
    }
}

TEST_F(Bridge, MisuseIsAScriptErrorThatSaysWhat) {
    // Pairs a script with a part of the message it must raise; ErrorOf gives an empty string for a
    // script that runs through, which matches none of them. 1 << 40 is a valid Lua integer, so it
    // fails by its range and not its type. 1 + f() keeps a stack frame per call, where a plain
    // return f() would be a tail call and loop without end.
    const std::pair<const char*, const char*> cases[] = {
        {"MyGameEntry.Event.FireNow('GameMain.NoSuchEventArgs')", "NoSuchEventArgs"},
        {"MyGameEntry.Event.FireNow('GameMain.ShowMessageBarEventArgs')", "cannot fire"},
        {"MyGameEntry.Sound.PlayMusic('loud')", "number expected"},
        {"MyGameEntry.Sound.PlayMusic(1 << 40)", "out of range"},
        {"Stage.Screen().SetActive({}, true)", "Expected a"},
        {"Stage.Screen():SetText('x')", "Text"},
        {"MyGameEntry.MyHotFix.DoDestroyObject(Stage.Screen())", "cannot be destroyed"},
        {"getmetatable(Stage.Screen()).__gc(1)", "nil value"},
        {"local n = Stage.Screen():Find('m_txtVersion') MyGameEntry.MyHotFix.DoDestroyObject(n) n:Name()", "handle"},
        {"local function f() return 1 + f() end f()", "overflow"},
    };
    for (const auto& [script, error] : cases) EXPECT_THAT(ErrorOf(script), HasSubstr(error)) << script;
}

TEST_F(Bridge, AMethodIsFoundByNameAndCountInTheTypeOrItsBase) {
    // Add is found through __index in Base, while the sum stays in the instance: 100 + 1 + 2 gives
    // 103, and the second call 106.
    RunScript(R"(
        local Base = {}
        function Base:Add(a, b) self.sum = self.sum + a + b Note(self.sum) end
        HotFix_Project.Counter = setmetatable({}, {__index = Base})
        function HotFix_Project.Counter:Construct() self.sum = 100 end)");
    const ScriptRef counter = MyGameEntry::MyHotFix->Domain().Instantiate("HotFix_Project.Counter");
    for (int i = 0; i < 2; ++i) ILInstanceMethod(counter, "HotFix_Project.Counter", "Add", 2).Invoke(1, 2);
    EXPECT_THAT(TakeNotes(), ElementsAre("103", "106"));

    // A wrong argument count shows up on invoking, an unknown type already on constructing.
    const ILInstanceMethod wrongCount(counter, "HotFix_Project.Counter", "Add", 1);
    EXPECT_THROW(wrongCount.Invoke(1), Error);
    EXPECT_THROW(ILInstanceMethod(counter, "HotFix_Project.Nothing", "Add", 2), Error);
}

TEST_F(Bridge, HandlersComeAndGoByIdentityAndOneThatFailsStopsNoOther) {
    // failOnce unsubscribes itself while the event is being fired and then raises an error; hear,
    // subscribed after it, must still be called. The second firing finds failOnce gone, hence a
    // single logged error.
    RunScript(R"(
        local Event, name = MyGameEntry.Event, "GameMain.RequestCollectEventEventArgs"
        local function failOnce() Event.Unsubscribe(name, failOnce) error("slip") end
        local function hear(e) Note(e.EventKey, e.EventValue, e.UserData) end
        Event.Subscribe(name, failOnce)
        Event.Subscribe(name, hear)
        Event.FireNow(name, {EventKey = "from", EventValue = "script", UserData = 7})
        Note(Event.Check(name, failOnce), Event.Check(name, hear)))");
    Fire<RequestCollectEventEventArgs>("from", "game");
    EXPECT_THAT(TakeNotes(), ElementsAre("from script 7", "false true", "from game nil"));
    EXPECT_EQ(Game().Logged().TakeErrors("slip"), 1u);
}

TEST_F(Bridge, RoutinesWaitStopAndReportTheirErrors) {
    RunScript(R"(
        local HotFix = MyGameEntry.MyHotFix
        HotFix.StartRoutine(function(word) Note(word) coroutine.yield(1) Note("later") error("slip") end, "now")
        HotFix.StopRoutine(HotFix.StartRoutine(function() coroutine.yield() Note("stopped") end))
        function HotFix_Project.HotFixEntry_HotFix:Tick(word) while true do Note(word) coroutine.yield(0.5) end end
        HotFix.StartEntryRoutine("Tick", "tick"))");
    // At 0.9 seconds the ticks of 0 and 0.5 are past, while the third tick and "later" are both
    // due at 1.
    Game().Wait(0.9f);
    EXPECT_THAT(TakeNotes(), ElementsAre("now", "tick", "tick"));
    RunScript("MyGameEntry.MyHotFix.StopEntryRoutines('Tick')");
    Game().Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("later"));
    EXPECT_EQ(Game().Logged().TakeErrors("slip"), 1u);
}

TEST_F(Bridge, ARoutineThatTheScriptFinishesByItselfJustEnds) {
    // finish gets a routine because StartRoutine runs the body up to its first yield before
    // returning. close kills the waiting routine, so its Note is not reached; resume carries the
    // other to its end, which gives the one "ran". The wait then lets the game come across both
    // dead routines.
    RunScript(R"(
        for _, finish in ipairs({coroutine.close, coroutine.resume}) do
          local routine
          MyGameEntry.MyHotFix.StartRoutine(function() routine = coroutine.running() coroutine.yield() Note("ran") end)
          finish(routine)
        end)");
    Game().Wait(0.1f);
    EXPECT_THAT(TakeNotes(), ElementsAre("ran"));
}

TEST_F(Bridge, AScriptReadsTablesKeepsValuesAndRunsTimers) {
    // Passing 0 to GetDataTableRowByID gives the row with Id 1, so that argument is not the Id.
    // Note serves as DOnEnd itself and so records what the timer passes: label and user data.
    RunScript(R"(
        local scene = MyGameEntry.DataTable.GetScene(1)
        Note(AssetUtility.GetSceneAsset(scene.AssetName), MyGameEntry.DataTable.GetScene(99))
        Note(MyGameEntry.MyDataTable.GetDataTableRowByID("Scene", 0).Id, #MyGameEntry.MyDataTable.GetDataTableAllRows("Scene"))
        Archives.SetInt("wins", 3)
        MyGameEntry.MyDateData.SetString("mood", "fine")
        Note(Archives.GetInt("wins", 0), Archives.GetBool("wins", true), MyGameEntry.MyDateData.GetString("mood"))
        MyGameEntry.MyTimer.StartTimer({Label = "egg", TotalSecond = 1, UserData = "soft", DOnEnd = Note}))");
    Game().Wait(1.5f);
    EXPECT_THAT(TakeNotes(), ElementsAre("Assets/GameMain/Scenes/Login.xml nil", "1 3", "3 true fine", "egg soft"));
}

TEST_F(Bridge, AScriptReadsAndWritesTheFocusThatTimersFollow) {
    RunScript(R"(
        local HotFix = MyGameEntry.MyHotFix
        Note(HotFix.IsFocus, HotFix.IsPause, HotFix.IsEnterHotFix)
        MyGameEntry.MyTimer.StartTimer({Label = "egg", TotalSecond = 1,
          DOnPause = function(label) Note("pause " .. label) end, DOnEnd = function(label) Note("end " .. label) end})
        HotFix.IsFocus = false)");
    Game().Wait(1.5f);
    // The timer of 1 second has had 1.5 and still not ended, because it stands still without
    // focus.
    EXPECT_THAT(TakeNotes(), ElementsAre("true false true", "pause egg"));
    RunScript("MyGameEntry.MyHotFix.IsFocus = true");
    Game().Wait(1.5f);
    EXPECT_THAT(TakeNotes(), ElementsAre("end egg"));

    Game().Focus(false);
    RunScript("Note(MyGameEntry.MyHotFix.IsFocus) MyGameEntry.MyHotFix.Other = 1 Note(MyGameEntry.MyHotFix.Other)");
    EXPECT_THAT(TakeNotes(), ElementsAre("false", "1"));
    Game().Focus(true);
}

TEST_F(Bridge, AScriptAnimatesANode) {
    for (const char* list : {"TList", "PositionList"}) {
        // Format fills in {0} and leaves the other braces to Lua: {{0} = {{x becomes {TList = {{x.
        RunScript(Format(R"(
            MyGameEntry.MyUIAnimation.Play("Position", Stage.Screen():Find("m_btnEnter"),
                {{0} = {{x = 0, y = 0}, {x = 30, y = -40}}, TimeList = {0.5},
                 DOnEnd = function() Note("ended") end}))",
                         list));
        Game().Wait(1);
        EXPECT_EQ(Game().Require("m_btnEnter").Position(), (Vec2{30, -40})) << list;
        EXPECT_THAT(TakeNotes(), ElementsAre("ended"));
        Game().Require("m_btnEnter").SetPosition({});
    }
}

TEST_F(Bridge, AScriptStartsPausesAndReadsAFade) {
    // These names are globals because the next RunScript is a chunk of its own and would not see
    // locals.
    RunScript(R"(
        Fades = MyGameEntry.MyUIAnimation
        Rising, Paused = Fades.StartFade({Speed = 0.5}), Fades.StartFade({Speed = 0.5})
        Fades.ChangeFade(Paused, {Pause = true, FadeValue = 0.25}))");
    Game().Wait(1);
    RunScript("Note(string.format('%.1f', Fades.GetFade(Rising).FadeValue), Fades.GetFade(Paused).FadeValue)");
    EXPECT_THAT(TakeNotes(), ElementsAre("0.5 0.25"));
}

TEST_F(Bridge, AScriptPostsAndGets) {
    LoopbackStore server;
    // The Get is sent from the callback of the Post, so it cannot overtake the text it is to read.
    RunScript(Format(R"(
        local Web = MyGameEntry.WebRequest
        Web.Post("{0}/note", "hello", function() Web.Get("{0}/note", function(status, body) Note(status, body) end) end))",
                     server.Address()));
    Game().Wait(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("200 hello"));
}

}  // namespace
}  // namespace orv
