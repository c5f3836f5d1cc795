// The main window: the beam, its materials and actions on the first tab, the
// report on the second, the design options and stirrups on the third, and
// the Calculate, Print, About and Exit buttons on the right.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "calc/base_rec.h"
#include "calc/input_catalogue.h"
#include "calc/material_sources.h"
#include "ui/book_menu.h"
#include "ui/form_kit.h"

// The one calculation record of the program, zero-filled at start.
extern karvelo::TBaseRec Base;

class TForm1 : public kit::Form {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The input set of a calculation, as the controls hold it now.
    karvelo::TBaseInput ReadForm() const;

    // Lookups on Base, falling back to the matching property field's text.
    double LookUpShown(const karvelo::MaterialSource& source) const;
    double GetFtk() const;
    double GetFc() const;
    double GetEc() const;
    double GetFy() const;
    double GetEs() const;
    double GetFyv() const;
    double GetTcf() const;
    double GetEcf() const;

    // Handlers.
    void FormCreate();
    void CStrClick();
    void steelStrClick();
    void WfStrChange();
    void SteelvStrChange();
    void ShowTableValues(std::string_view codeField, std::int32_t code);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // The beam file: Ctrl+S saves the inputs (the first time through a file
    // dialog), Ctrl+Shift+S saves them under a new name, Ctrl+O opens a file;
    // a .karvelo (or one-line .jsonl) file dropped on the window opens too.
    void SaveInput();
    void SaveInputAs();
    void OpenInput();
    // Ctrl+N: a new beam at the start values, as the window starts.
    void NewBeam();
    // Opens `path`: every control set as if typed or chosen, no calculation.
    // A file that cannot be used is refused with a message and changes
    // nothing; false then.
    bool OpenBeam(const QString& path);
    // Sets every control from `input`, as the engineer would.
    void ShowInput(const karvelo::TBaseInput& input);
    // The open (or last saved) beam file, empty when there is none.
    QString BeamPath() const { return beamPath_; }
    // Inputs changed since the beam was opened, saved or started.
    bool Unsaved() const { return unsaved_; }
    // The shown result and report belong to other inputs than the controls hold.
    bool ResultsStale() const { return stale_; }

    // Before the inputs are set aside (exit, close, open, new, drop) with
    // unsaved changes: asks 保存 / 不保存 / 取消; true to go on (saved, or
    // not to be saved), false to stay.
    bool MaySetInputsAside();
    using UnsavedAnswer = kit::UnsavedAnswer;
    // The question itself, replaceable by tests.
    std::function<UnsavedAnswer(QWidget* parent)> askUnsaved;

    // The beam files opened or saved last, newest first (at most eight),
    // kept across starts in the user's settings.
    QStringList RecentFiles() const;
    QMenu* RecentMenu;  // "最近打开" in the memo's context menu
    // The file dialogs, replaceable by tests: the name to save under (empty
    // to cancel), starting from `suggested`; the file to open.
    std::function<QString(QWidget* parent, const QString& suggested)> chooseSaveFile;
    std::function<QString(QWidget* parent)> chooseOpenFile;

    QAction *SaveAction, *SaveAsAction, *OpenAction, *NewAction;

    // The floor window (梁表): Ctrl+T opens one; "加入梁表" adds the beam in
    // the controls to the floor window used last (a new one if none is open).
    // A row double-clicked there opens in the controls as a beam file opens.
    class FloorWindow* OpenFloor();
    void OpenFloorWindow() { OpenFloor(); }
    void AddToFloor();
    QAction *FloorAction, *AddToFloorAction;

    // "验算给定方案…" in the memo's context menu: the given design's dialog
    // (ui/check_design_dialog.h); on 验算 the beam is calculated as by 计算
    // and the check's answer follows the report in the memo. The given
    // design is an input of the beam (ReadForm, ShowInput). The dialog is
    // run by `askGivenDesign`, replaceable by tests (true for 验算).
    void CheckGivenDesign();
    std::function<bool(class CheckDesignDialog& dialog)> askGivenDesign;
    QAction* CheckDesignAction;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;  // "基本参数"
    QWidget* TabSheet2;  // "详细结果"
    QWidget* TabSheet3;  // "选  项"

    // First tab: identifier.
    QLabel* Label39;
    QLineEdit* BaseNameEdit;

    // Section group.
    QLabel *bLabel, *hLabel, *bf1Label, *hf1Label, *bfLabel, *hfLabel;
    QLineEdit *bEdit, *hEdit, *bf1Edit, *hf1Edit, *bfEdit, *hfEdit;

    // Actions group.
    QLabel *MLabel, *MiLabel, *MsLabel, *VLabel;
    QLineEdit *MEdit, *MiEdit, *MsEdit, *VEdit;

    // Concrete group.
    QFrame* Panel9;
    QLabel* Label79;
    kit::TComboBox* CStr;
    QLabel *Label25, *Label26, *Label27;  // fc  N/mm²
    QLineEdit* fcstr;
    QLabel *Label40, *Label41, *Label42;  // ftk N/mm²
    QLineEdit* ftkstr;
    QLabel *Label9, *Label10, *Label13, *Label11;  // Ec  X10⁴ N/mm²
    QLineEdit* EcStr;

    // Main-bar steel group.
    QFrame* Panel8;
    QLabel* Label48;
    kit::TComboBox* SteelStr;
    QLabel *Label29, *Label30, *Label31;  // fy  N/mm²
    QLineEdit* fystr;
    QLabel *Label16, *Label14, *Label17, *Label15;  // Es  X10⁵ N/mm²
    QLineEdit* EsStr;
    QLabel *asLabel, *asUnitLabel;
    QLineEdit* aasstr;
    QLabel *AsLabel, *AsUnitLabel, *AsExponentLabel;
    QLineEdit* As0Str;

    // Fibre sheet group.
    QFrame* Panel1;
    QLabel *Label21, *Label36;  // 碳纤维质量(g/m²)
    kit::TComboBox* WfStr;
    QLabel *Label7, *Label8;  // tcf mm
    QLineEdit* tcfEdit;
    QLabel *Label34, *Label24, *Label35, *Label28;  // Ecf X10⁵ N/mm²
    QLineEdit* EcfEdit;
    QLabel* ncfLabel;
    kit::TComboBox* ncfStr;
    QLabel* Label18;  // result
    // Beside the tabs, on every page: what the shown result rests on (fields
    // read in part), that it belongs to earlier inputs, where a book went.
    QLabel* ResultNote;

    // Second tab.
    QPlainTextEdit* Memo1;
    BookMenu* Memo1Book;  // the memo's context menu entries of the calculation book

    // Third tab.
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    QLabel *Label20, *Label23;  // ξ"b" "ho"
    kit::TRadioGroup* RadioGroup1;
    QLabel* Label12;
    QLineEdit* lambdaEdit;
    QFrame* Panel2;
    QLabel* Label54;
    kit::TComboBox* SteelvStr;
    QLabel *Label47, *Label50, *Label51;  // fyv N/mm²
    QLineEdit* fyvStr;
    QLabel *Label59, *Label60, *Label61;  // Asv mm²/m
    QLineEdit* AsvsStr;
    QLabel* Label52;
    QLineEdit* hcfStr;

    // Buttons.
    QPushButton *Button1, *Button4, *Button2, *Button3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildFirstTab();
    void BuildResultsTab();
    void BuildOptionsTab();
    void BuildButtons();
    void SetKeyboardOrder();
    void BindHandlers();
    void WatchNumberText(QLineEdit* field, bool integer);
    void FindInputControls();
    void BuildFileActions();
    void WatchListText(kit::TComboBox* list, const QString& uses);
    void SaveTo(const QString& path);
    void SetBeamPath(const QString& path);
    void ShowWidthHint();
    void WatchInputChanges();
    void InputChanged();
    void SetUnsaved(bool unsaved);
    void ShowTitle();
    void SetResultsStale(bool stale);
    void SetNote(const QString& text, const QColor& colour);
    QString ReadInPart() const;
    void Remember(const QString& path);
    void FillRecentMenu();

    QString beamPath_;
    bool unsaved_ = false;
    bool stale_ = false;
    bool resultShown_ = false;
    bool quiet_ = false;  // the controls are being set from code: no input change
    QString shownBeam_;   // the identifier of the calculation shown
    karvelo::TBaseInput givenDesign_;  // its given design's inputs: the dialog's, not the tabs'

    // The control of each input of the catalogue, in its order.
    std::vector<QWidget*> inputControls_;
};

extern TForm1* Form1;
