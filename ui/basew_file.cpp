// The main window's beam files: saving and opening them (the menu entries,
// drag and drop), and the inputs of a beam shown in the window's controls.
#include "ui/basew.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QUrl>

#include "calc/given_design.h"
#include "calc/input_catalogue.h"
#include "report/file_io.h"
#include "ui/basew_parts.h"
#include "ui/beam_file.h"
#include "ui/failure_texts.h"

using basew::Spec;
using kit::TComboBox;
using basew::Text;

namespace {

// One filter serves both dialogs: the first entry is the type they start with, and "所有文件" lets any
// file be chosen, leaving beam_file::Read to decide whether it holds a beam.
const QString kBeamFilter = QStringLiteral("Karvelo 梁输入 (*.karvelo);;JSON Lines (*.jsonl);;所有文件 (*)");

// The one local file of a drag, if it is a beam file (.karvelo or .jsonl).
QString DroppedBeam(const QMimeData* mime) {
    // Only a drag of exactly one URL counts: two files dragged together give an empty string, and
    // the filter then passes the event on to the control under the cursor.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().first();
    if (!url.isLocalFile()) return {};
    const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
    // The suffix is lower-cased before the test, so "KL-1.KARVELO" counts as a beam file, and so
    // does "KL-1.JSONL".
    return suffix == beam_file::kSuffix || suffix == "jsonl" ? url.toLocalFile() : QString();
}

}  // namespace

// --- the beam file ---------------------------------------------------------

void TForm1::BuildFileActions() {
    // Makes one menu action. Adding it to the window with a window shortcut context lets its keys
    // work while any child of the window has the focus; `handler` is the TForm1 member called when
    // the action triggers.
    auto action = [this](const char* name, const QString& text, const QKeySequence& keys, void (TForm1::*handler)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromUtf8(name));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        kit::Bind(a, &QAction::triggered, this, handler);
        return a;
    };
    SaveAction = action("SaveAction", QStringLiteral("保存输入…"), QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::SaveInput);
    SaveAsAction = action("SaveAsAction", QStringLiteral("另存输入…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                          &TForm1::SaveInputAs);
    OpenAction = action("OpenAction", QStringLiteral("打开输入…"), QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::OpenInput);
    NewAction = action("NewAction", QStringLiteral("新建梁"), QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::NewBeam);
    FloorAction = action("FloorAction", QStringLiteral("梁表…"), QKeySequence(Qt::CTRL | Qt::Key_T), &TForm1::OpenFloorWindow);
    // An empty QKeySequence gives the action no shortcut.
    AddToFloorAction = action("AddToFloorAction", QStringLiteral("加入梁表"), QKeySequence(), &TForm1::AddToFloor);
    CheckDesignAction = action("CheckDesignAction", QStringLiteral("验算给定方案…"), QKeySequence(), &TForm1::CheckGivenDesign);
    Memo1Book->inputActions = {NewAction, SaveAction, OpenAction, FloorAction, AddToFloorAction, CheckDesignAction};
    RecentMenu = new QMenu(QStringLiteral("最近打开"), this);
    RecentMenu->setObjectName("RecentMenu");
    // The recent menu is filled each time it is about to open, so it shows the paths Remember has
    // stored up to that moment.
    connect(RecentMenu, &QMenu::aboutToShow, this, &TForm1::FillRecentMenu);
    Memo1Book->recentMenu = RecentMenu;

    // SaveInputAs and OpenInput choose their paths only through these two members, which may be
    // replaced without touching the callers; an empty returned path means the dialog was
    // cancelled.
    chooseSaveFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("保存输入"), suggested, kBeamFilter);
    };
    chooseOpenFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("打开输入"), QDir::currentPath(), kBeamFilter);
    };

    // A beam file dragged anywhere over the window opens, also over the
    // fields and the memo, which would otherwise take the drop as text.
    setAcceptDrops(true);
    // The filter goes on the window and on every child that exists now; a widget created later
    // gets no filter and takes drops in its own way.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DroppedBeam(drag->mimeData()).isEmpty()) break;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedBeam(drop->mimeData());
        if (path.isEmpty()) break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The drop is accepted and consumed even when MaySetInputsAside declines, so the path is
        // never pasted into a field as text.
        if (MaySetInputsAside()) OpenBeam(path);
        return true;
    }
    default:
        break;
    }
    return kit::Form::eventFilter(watched, event);
}

void TForm1::SetBeamPath(const QString& path) {
    beamPath_ = path;
    ShowTitle();
}

void TForm1::SaveInput() {
    // An empty path means the inputs have no file yet (a new beam, or one taken over from the
    // floor window), so saving asks for a name.
    if (beamPath_.isEmpty())
        SaveInputAs();
    else
        SaveTo(beamPath_);
}

void TForm1::SaveInputAs() {
    // The suggestion is the current file, or else a name made from BaseNameEdit in the current
    // directory: "KL-1" gives "KL-1.karvelo", while " . " is stripped to nothing and gives
    // "梁.karvelo".
    const QString suggested =
        !beamPath_.isEmpty()
            ? beamPath_
            : QDir::current().filePath(QString::fromStdString(beam_file::SafeFileName(Text(BaseNameEdit), "梁")) + "." +
                                       beam_file::kSuffix);
    QString path = chooseSaveFile(this, suggested);
    if (path.isEmpty()) return;
    // The suffix is added only where there is none: "KL-1" becomes "KL-1.karvelo", "KL-1.txt"
    // stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".") + beam_file::kSuffix;
    SaveTo(path);
}

void TForm1::SaveTo(const QString& path) {
    // Replaced in one step like the report: an interrupted save leaves the
    // previous file whole.
    const QString name = QFileInfo(path).fileName();
    try {
        // The bytes are built from the controls as they are now (ReadForm), not from the last
        // calculation.
        karvelo::ReplaceFileAtomically(kit::FsPath(path), beam_file::Text(ReadForm()), name.toStdString());
    } catch (const karvelo::CalcError& e) {
        QMessageBox::critical(this, QStringLiteral("Karvelo"),
                              QStringLiteral("无法保存输入文件“%1”。\n原因：%2")
                                  .arg(name, kit::ReasonText(e.systemError(), e.detail())));
        // After a failed save the path, title, unsaved flag and recent list stay as they were.
        return;
    }
    // The path is taken over only after the write succeeded, so a failed Save As leaves the old
    // file as the target of Save.
    SetBeamPath(path);
    SetUnsaved(false);
    Remember(path);
}

void TForm1::OpenInput() {
    // Unsaved changes are asked about before the file dialog opens; declining ends the command
    // with nothing changed.
    if (!MaySetInputsAside()) return;
    const QString path = chooseOpenFile(this);
    if (!path.isEmpty()) OpenBeam(path);
}

bool TForm1::OpenBeam(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    std::string problem;
    std::optional<karvelo::TBaseInput> input;
    try {
        // File errors arrive as CalcError; bad contents give nullopt with `problem` set by Read,
        // and both lead to the same message.
        input = beam_file::Read(karvelo::ReadFileBytes(kit::FsPath(path), name.toStdString()), problem);
    } catch (const karvelo::CalcError& e) {
        problem = "原因：" + kit::ReasonText(e.systemError(), e.detail()).toStdString();
    }
    if (!input) {
        QMessageBox::critical(this, QStringLiteral("Karvelo"),
                              QStringLiteral("无法打开输入文件“%1”，窗口中的输入没有改变。\n%2")
                                  .arg(name, QString::fromStdString(problem)));
        return false;
    }
    {
        const QScopedValueRollback<bool> quiet(quiet_, true);
        ShowInput(*input);
    }
    // The absolute path is kept, so later saves reach the same file even if the current directory
    // changes.
    SetBeamPath(QFileInfo(path).absoluteFilePath());
    SetUnsaved(false);
    SetResultsStale(true);  // the shown result is another beam's
    Remember(path);
    return true;
}

void TForm1::ShowInput(const karvelo::TBaseInput& in) {
    using karvelo::InputKind;
    using karvelo::TBaseInput;
    // Lists first, as chosen, so that their property fields follow; then the
    // texts, which overwrite the property fields with the file's own.
    auto choose = [](TComboBox* list, int position, const QString& typed) {
        // Position -1 clears the choice and the file's own text is shown instead.
        list->setCurrentIndex(position);
        if (position == -1) {
            list->setEditText(typed);
            emit list->Change();  // typed text raises change only
        } else {
            // Setting the index from code raises no event, so Click and Change are emitted here to
            // run the list's handler and fill its property fields.
            if (!typed.isEmpty()) list->setEditText(typed);  // an entry's text as the file has it ("２")
            emit list->Click();
            emit list->Change();
        }
    };
    // The given design is kept aside in givenDesign_, where ReadForm copies it back into the
    // inputs it returns.
    karvelo::CopyGivenDesign(in, givenDesign_);
    for (std::size_t i = 0; i < karvelo::kInputs.size(); ++i) {
        const karvelo::InputSpec& spec = karvelo::kInputs[i];
        if (spec.kind == InputKind::Selection)
            choose(static_cast<TComboBox*>(inputControls_[i]), in.*std::get<std::int32_t TBaseInput::*>(spec.member), {});
        else if (spec.kind == InputKind::Integer) {
            auto* list = static_cast<TComboBox*>(inputControls_[i]);
            const QString text = QString::fromStdString(in.*std::get<std::string TBaseInput::*>(spec.member));
            // EntryOf finds the entry with this text, or -1: a count found in the list is chosen,
            // one not in it is shown as typed.
            choose(list, list->EntryOf(text), text);
        }
    }
    for (std::size_t i = 0; i < karvelo::kInputs.size(); ++i) {
        const karvelo::InputSpec& spec = karvelo::kInputs[i];
        QWidget* control = inputControls_[i];
        switch (spec.kind) {
        case InputKind::Text:
        case InputKind::Number: {
            auto* field = static_cast<QLineEdit*>(control);
            // This second pass runs after the list handlers, so the file's texts replace the
            // property values those handlers wrote.
            field->setText(QString::fromStdString(in.*std::get<std::string TBaseInput::*>(spec.member)));
            // Cursor at 0 so a long text shows its start.
            field->setCursorPosition(0);
            break;
        }
        case InputKind::Radio:
            static_cast<kit::TRadioGroup*>(control)->SetItemIndex(in.*std::get<std::int32_t TBaseInput::*>(spec.member));
            break;
        case InputKind::CheckBox:
            static_cast<QCheckBox*>(control)->setChecked(in.*std::get<bool TBaseInput::*>(spec.member));
            break;
        case InputKind::Integer:
        case InputKind::Selection:
            // Lists were set in the first pass.
            break;
        }
    }
}
