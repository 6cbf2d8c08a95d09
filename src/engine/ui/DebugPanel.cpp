/*
 * Keeps one list of debug options for the whole program, and one panel at a time. Each option
 * carries its owner's lifetime, so nobody has to remove it: dead ones are hidden when the list is
 * read and erased when the next option is added. Opening builds the panel from its template, and
 * closing destroys it.
 */
#include "engine/ui/DebugPanel.h"

#include "engine/content/Template.h"
#include "engine/ui/DebugPanelView.h"

namespace Vorlan {

namespace {

std::vector<DebugPanel::Option>& AllOptions() {
    static std::vector<DebugPanel::Option> options;
    return options;
}

struct PanelState {
    std::string entryCode;
    Ref<SceneObject> panel;
};

PanelState& State() {
    static PanelState state;
    return state;
}

DebugPanel::Option Named(const Tracked& owner, std::string name, DebugPanel::Option::Kind kind) {
    DebugPanel::Option option;
    option.kind = kind;
    option.name = std::move(name);
    option.owner = owner.GetLifetime();
    return option;
}

// Erasing dead options here keeps the list from growing as owners come and go. It does not shift
// the positions that Options() gives out, since that skips dead ones anyway.
void Add(DebugPanel::Option option) {
    std::vector<DebugPanel::Option>& options = AllOptions();
    std::erase_if(options, [](const DebugPanel::Option& known) { return !known.owner.IsAlive(); });
    options.push_back(std::move(option));
}

} // namespace

void DebugPanel::AddAction(const Tracked& owner, std::string name, std::function<void()> run) {
    Option option = Named(owner, std::move(name), Option::Kind::Action);
    option.run = std::move(run);
    Add(std::move(option));
}

void DebugPanel::AddNumber(const Tracked& owner, std::string name, std::function<float()> get,
                           std::function<void(float)> set, float min, float max, float step) {
    Option option = Named(owner, std::move(name), Option::Kind::Number);
    option.getNumber = std::move(get);
    option.setNumber = std::move(set);
    option.min = min, option.max = max, option.step = step;
    Add(std::move(option));
}

void DebugPanel::AddSwitch(const Tracked& owner, std::string name, std::function<bool()> get,
                           std::function<void(bool)> set) {
    Option option = Named(owner, std::move(name), Option::Kind::Switch);
    option.getSwitch = std::move(get);
    option.setSwitch = std::move(set);
    Add(std::move(option));
}

// Returns copies, so a caller can run an option that itself adds or removes options without
// upsetting the list being walked.
std::vector<DebugPanel::Option> DebugPanel::Options() {
    std::vector<Option> alive;
    for (const Option& option : AllOptions())
        if (option.owner.IsAlive())
            alive.push_back(option);
    return alive;
}

void DebugPanel::RemoveAll() { AllOptions().clear(); }

const std::vector<std::string>& DebugPanel::LogFilters() {
    static const std::vector<std::string> filters{"Network", "Pubnub", "AnalyticsEvent"};
    return filters;
}

void DebugPanel::SetEntryCode(std::string code) { State().entryCode = std::move(code); }
const std::string& DebugPanel::EntryCode() { return State().entryCode; }

// Does nothing while a panel is already showing. The entry code is asked for only when the caller
// wants it and a code has been set; with an empty code the panel goes straight to its options.
void DebugPanel::Open(bool askForEntryCode) {
    if (IsOpen())
        return;
    const Template<DebugPanelView> panel = Template<DebugPanelView>::Named("ui/DebugPanel");
    const Ref<DebugPanelView> view = panel.Instantiate();
    State().panel = &view->Object();
    if (askForEntryCode && !EntryCode().empty())
        view->AskForEntryCode();
}

// Destruction waits for its own phase of the frame, so the panel is deactivated first to vanish at
// once.
void DebugPanel::Close() {
    if (SceneObject* panel = State().panel) {
        panel->SetActive(false);
        panel->Destroy();
    }
    State().panel = nullptr;
}

// The reference alone is not enough: a panel that still exists but has been deactivated counts as
// closed.
bool DebugPanel::IsOpen() {
    const SceneObject* panel = State().panel;
    return panel && panel->IsActive();
}

} // namespace Vorlan
