// The level editor's controller: it loads one stage onto the grid and the spawn toggles, saves it, and starts it.
#pragma once

#include "editor/editor_session.h"
#include "editor/editor_view.h"
#include "editor/palette/comp.h"

namespace vessimor {

class EBoard;

class EditorManager : public Component {
public:
    // Throws outside the editor's scene.
    static EditorManager& Get() { return **Instance; }
    static bool IsControlHeld();

    Stage& Record() { return CSD; }
    // Null outside the grid.
    EBoard* GetEBoard(int index) const;

    const Comp& SelectComp() const { return m_SelectComp; }
    void SetSelectComp(const Comp& entry);

    void NewStage();
    // False when nothing was written; the status line says why.
    bool SaveStage();
    void PlayGame();

    // Each of these saves the stage and loads it again.
    void RemoveGravityAll();
    void SetGravityAll(DROP_DIR side);
    void Turn_180_Move();
    void Turn_90_Move();

    void clickAllCheckToggle(TOGGLE_TYPE type) const;
    // The toggles stand for the rows, or for the columns.
    void ShowSpawnRows(bool rows);

    std::string Title() const;
    std::string DescribeRules() const;
    const std::string& Status() const { return m_Status; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void CreateCells();
    void LoadStage(bool isDropDirOff);
    void ReadRecord();
    bool Write(const Stage& record, std::string_view button);
    void EditWholeStage(const std::function<void(Stage&)>& edit, bool isDropDirOff = false);
    SpawnLine& LineOf(const SpawnKind& kind) { return CSD.*(ToggleOn ? kind.columns : kind.rows); }
    void ToggleBoxLoad();
    void ToggleBoxSave();

    static inline PerRun<Ref<EditorManager>> Instance;

    EditorSession m_Session;
    EditorView m_View;
    std::vector<Ref<EBoard>> m_ListEBoard;
    Stage CSD;
    Comp m_SelectComp;
    std::string m_Status;
    bool ToggleOn = true; // the toggles edit the columns
    bool m_FileUnreadable = false;
    std::string m_ButtonToConfirm; // the one that has just asked whether to replace that file
};

} // namespace vessimor
