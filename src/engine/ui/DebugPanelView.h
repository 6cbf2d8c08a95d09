#pragma once

#include "engine/content/Template.h"
#include "engine/ui/RecyclingList.h"

namespace Vorlan {

class InputField;
class Text;

/// One option of the debug panel, as a row: a button for an action, a value with a minus and a
/// plus for a number, a switch for a switch.
class DebugOptionRow : public Component {
public:
    void Describe(Fields& fields) override;

    void Bind(size_t index);

protected:
    void LateUpdate() override;

private:
    void Run();
    void Less();
    void More();
    void Flip();

    Ref<Text> _label;
    Ref<Text> _value;
    size_t _index = 0;
};

/// The debug panel's screen: its options, and the log with a filter, newest lines at the bottom.
/// It sits on the root of the template "ui/DebugPanel".
class DebugPanelView : public Component, public RecyclingListSource {
public:
    void Describe(Fields& fields) override;

    void AskForEntryCode();

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    CellView& GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

protected:
    void OnStart() override;
    void LateUpdate() override;

private:
    void ShowOptions();
    void ShowLog();
    void ShowAll() { SetFilter(""); }
    void ShowErrors() { SetFilter("!errors"); }
    void ShowNextFilter();
    void SetFilter(std::string filter);
    void RefreshLog(bool keepPosition);
    void CheckCode();
    void Close();

    Ref<SceneObject> _optionsPage;
    Ref<SceneObject> _logPage;
    Ref<SceneObject> _optionsContent;
    Template<DebugOptionRow> _actionRow;
    Template<DebugOptionRow> _numberRow;
    Template<DebugOptionRow> _switchRow;
    Ref<RecyclingList> _logList;
    Template<CellView> _logRow;
    Ref<Text> _filterLabel;
    Ref<SceneObject> _codePage;
    Ref<InputField> _codeField;

    std::string _filter;
    std::vector<std::string> _lines;
    std::vector<bool> _errors;
    size_t _historySeen = 0;
    std::string _lastLine;
    float _sinceRefresh = 0;
    size_t _optionsShown = size_t(-1);
};

} // namespace Vorlan
