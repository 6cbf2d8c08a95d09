/*
 * Shows the debug options and the log as pages of one panel, with an optional code page in front.
 * Option rows hold only an index and look their option up each time they act or refresh, while the
 * view rebuilds the rows when the number of options changes. For the log, the view filters the
 * history into its own lines and serves them to a recycling list as its source. Twice a second at
 * most, it checks whether either page is out of date.
 */
#include "engine/ui/DebugPanelView.h"

#include "engine/base/Log.h"
#include "engine/ui/DebugPanel.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEngine.h"

#include <fmt/core.h>

namespace Vorlan {

VORLAN_COMPONENT(DebugOptionRow);
VORLAN_COMPONENT(DebugPanelView);

namespace {

constexpr float LogTextSize = 28;

// Reads the list afresh and returns a copy, so the option's functions stay valid while they run,
// even if they change the list. An index past the end gives nothing, and the row then does
// nothing.
std::optional<DebugPanel::Option> OptionAt(size_t index) {
    const std::vector<DebugPanel::Option> options = DebugPanel::Options();
    return index < options.size() ? std::optional(options[index]) : std::nullopt;
}

} // namespace

void DebugOptionRow::Describe(Fields& fields) {
    fields("label", _label);
    fields("value", _value);
    fields.Operation("Run", this, &DebugOptionRow::Run);
    fields.Operation("Less", this, &DebugOptionRow::Less);
    fields.Operation("More", this, &DebugOptionRow::More);
    fields.Operation("Flip", this, &DebugOptionRow::Flip);
}

// Refreshes the value at once, so that a new row does not wait for its first late hook to show it.
void DebugOptionRow::Bind(size_t index) {
    _index = index;
    if (const std::optional<DebugPanel::Option> option = OptionAt(index); option && _label)
        _label->SetText(option->name);
    LateUpdate();
}

void DebugOptionRow::Run() {
    if (const std::optional<DebugPanel::Option> option = OptionAt(_index); option && option->run)
        option->run();
}

// Stops at the minimum: with a minimum of 0 and a step of 0.1, a value of 0.05 becomes 0 and not
// -0.05.
void DebugOptionRow::Less() {
    if (const std::optional<DebugPanel::Option> option = OptionAt(_index);
        option && option->setNumber)
        option->setNumber(std::max(option->min, option->getNumber() - option->step));
}

// Stops at the maximum: with a maximum of 1 and a step of 0.1, a value of 0.95 becomes 1.
void DebugOptionRow::More() {
    if (const std::optional<DebugPanel::Option> option = OptionAt(_index);
        option && option->setNumber)
        option->setNumber(std::min(option->max, option->getNumber() + option->step));
}

void DebugOptionRow::Flip() {
    if (const std::optional<DebugPanel::Option> option = OptionAt(_index);
        option && option->setSwitch)
        option->setSwitch(!option->getSwitch());
}

// Read through the getter each time, so changes made elsewhere in the game show up too. An action
// has neither getter, and its row's value text is left as it is.
void DebugOptionRow::LateUpdate() {
    const std::optional<DebugPanel::Option> option = OptionAt(_index);
    if (!option || !_value)
        return;
    if (option->getNumber)
        _value->SetText(fmt::format("{:g}", option->getNumber()));
    else if (option->getSwitch)
        _value->SetText(option->getSwitch() ? "On" : "Off");
}

void DebugPanelView::Describe(Fields& fields) {
    fields("optionsPage", _optionsPage);
    fields("logPage", _logPage);
    fields("optionsContent", _optionsContent);
    fields("actionRow", _actionRow);
    fields("numberRow", _numberRow);
    fields("switchRow", _switchRow);
    fields("logList", _logList);
    fields("logRow", _logRow);
    fields("filterLabel", _filterLabel);
    fields("codePage", _codePage);
    fields("codeField", _codeField);
    fields.Operation("ShowOptions", this, &DebugPanelView::ShowOptions);
    fields.Operation("ShowLog", this, &DebugPanelView::ShowLog);
    fields.Operation("ShowAll", this, &DebugPanelView::ShowAll);
    fields.Operation("ShowErrors", this, &DebugPanelView::ShowErrors);
    fields.Operation("ShowNextFilter", this, &DebugPanelView::ShowNextFilter);
    fields.Operation("CheckCode", this, &DebugPanelView::CheckCode);
    fields.Operation("Close", this, &DebugPanelView::Close);
}

// The code page may already be up by the time this hook runs, and it must then stay in front of
// the options.
void DebugPanelView::OnStart() {
    if (_logList)
        _logList->SetSource(this);
    if (!_codePage || !_codePage->IsActiveSelf())
        ShowOptions();
}

void DebugPanelView::AskForEntryCode() {
    if (_optionsPage)
        _optionsPage->SetActive(false);
    if (_logPage)
        _logPage->SetActive(false);
    if (_codePage)
        _codePage->SetActive(true);
    if (_codeField)
        _codeField->Select();
}

void DebugPanelView::CheckCode() {
    if (!_codeField)
        return;
    if (_codeField->GetText() != DebugPanel::EntryCode()) {
        _codeField->SetText("");
        return;
    }
    // The code page has to go first, because ShowOptions returns early while it is active.
    if (_codePage)
        _codePage->SetActive(false);
    ShowOptions();
}

void DebugPanelView::Close() { DebugPanel::Close(); }

void DebugPanelView::ShowOptions() {
    if (_codePage && _codePage->IsActiveSelf())
        return;
    if (_logPage)
        _logPage->SetActive(false);
    if (_optionsPage)
        _optionsPage->SetActive(true);
    if (!_optionsContent)
        return;
    // Walks a copy of the children, as the rows are being removed. Each is deactivated because
    // destruction comes later in the frame, and old rows would otherwise show beside the new ones.
    for (SceneObject* row : std::vector(_optionsContent->Children())) {
        row->SetActive(false);
        row->Destroy();
    }
    const std::vector<DebugPanel::Option> options = DebugPanel::Options();
    // The index bound to a row is its position in Options(), the same list that the row reads
    // later, so the order here must match it.
    for (size_t i = 0; i < options.size(); ++i) {
        const Template<DebugOptionRow>& row =
            options[i].kind == DebugPanel::Option::Kind::Action   ? _actionRow
            : options[i].kind == DebugPanel::Option::Kind::Number ? _numberRow
                                                                  : _switchRow;
        if (row)
            row.Instantiate(_optionsContent)->Bind(i);
    }
    _optionsShown = options.size();
}

void DebugPanelView::ShowLog() {
    if (_codePage && _codePage->IsActiveSelf())
        return;
    if (_optionsPage)
        _optionsPage->SetActive(false);
    if (_logPage)
        _logPage->SetActive(true);
    // Setting the current filter again refreshes the label and the lines. It comes after the page
    // is activated, since RefreshLog leaves the list alone while the page is inactive.
    SetFilter(_filter);
}

// Steps through the named filters and wraps round: "Network" leads to "Pubnub", and
// "AnalyticsEvent" back to "Network". "Everything" and "Errors" are not in that list, so from
// either of them the first named filter comes next.
void DebugPanelView::ShowNextFilter() {
    const std::vector<std::string>& filters = DebugPanel::LogFilters();
    const auto at = std::find(filters.begin(), filters.end(), _filter);
    SetFilter(at == filters.end() || at + 1 == filters.end() ? filters.front() : *(at + 1));
}

// An empty filter lets every line through. "!errors" is a marker that selects by level, where
// other values must equal the line's own filter name.
void DebugPanelView::SetFilter(std::string filter) {
    _filter = std::move(filter);
    if (_filterLabel)
        _filterLabel->SetText(_filter.empty()        ? "Everything"
                              : _filter == "!errors" ? "Errors"
                                                     : _filter);
    RefreshLog(false);
}

// Rebuilds the lines from the whole history. `_lines` and `_errors` are filled together and must
// stay the same length, since the cells read both with one index.
void DebugPanelView::RefreshLog(bool keepPosition) {
    _lines.clear();
    _errors.clear();
    const std::vector<Log::Line> history = Log::History();
    for (const Log::Line& line : history) {
        const bool error = line.level == Log::Level::Error;
        if (!_filter.empty() && !(_filter == "!errors" ? error : line.filter == _filter))
            continue;
        _lines.push_back(line.filter.empty() ? line.text : "[" + line.filter + "] " + line.text);
        _errors.push_back(error);
    }
    _historySeen = history.size();
    _lastLine = history.empty() ? std::string() : history.back().text;
    if (!_logList || !_logPage || !_logPage->IsActive())
        return;
    // The position is read before the reload. A reader at 0.99 counts as being at the end and
    // follows new lines to 1, while one at 0.5 stays at 0.5. Without `keepPosition` the list goes
    // to the end regardless.
    const bool atEnd = _logList->NormalizedScrollPosition() > 0.98f;
    _logList->ReloadData(!keepPosition || atEnd ? 1 : _logList->NormalizedScrollPosition());
}

int DebugPanelView::GetNumberOfCells(RecyclingList&) { return int(_lines.size()); }

// The height must come from the wrapped text, as long lines take several rows. A viewport 400 wide
// wraps at 368, and a text measured 34 high then gets a cell of 46. The floor of 100 keeps the
// wrap width usable when the viewport is very narrow or has no width yet.
float DebugPanelView::GetCellViewSize(RecyclingList& list, int index) {
    TextStyle style;
    style.size = LogTextSize;
    style.bold = false;
    style.wrapWidth = std::max(100.f, list.Scroller().Viewport().Width() - 32);
    return TextEngine::Measure(_lines[size_t(index)], style).y + 12;
}

// Cells are reused, so the colour is set for ordinary lines as well; otherwise a cell that last
// showed an error would stay red.
CellView& DebugPanelView::GetCellView(RecyclingList& list, int index, int) {
    CellView& cell = list.GetCellView(_logRow);
    if (const Ref<Text> text = cell.Object().GetInChildren<Text>()) {
        text->SetText(_lines[size_t(index)]);
        text->SetColor(_errors[size_t(index)] ? Color(1, 0.45f, 0.45f) : Color(0.93f, 0.9f, 0.86f));
    }
    return cell;
}

void DebugPanelView::LateUpdate() {
    _sinceRefresh += Time::Delta;
    if (_sinceRefresh < 0.5f)
        return;
    _sinceRefresh = 0;
    if (_optionsPage && _optionsPage->IsActive() && DebugPanel::Options().size() != _optionsShown)
        ShowOptions();
    if (!_logPage || !_logPage->IsActive())
        return;
    const std::vector<Log::Line> history = Log::History();
    const std::string last = history.empty() ? std::string() : history.back().text;
    // The last line is compared as well as the count, because the count alone would miss a change
    // that leaves the history at the same length.
    if (history.size() != _historySeen || last != _lastLine)
        RefreshLog(true);
}

} // namespace Vorlan
