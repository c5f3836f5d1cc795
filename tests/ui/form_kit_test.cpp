// The window layer on its own: list events, the default button, handlers
// whose errors become message boxes, the radio group.
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "calc/arith.h"
#include "ui/failure_texts.h"
#include "ui/form_kit.h"
#include "ui_test_support.h"

using kit::TComboBox;

class FormKitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        kit::SetUpFonts();
        QVERIFY(kit::SetUpToolkitTexts());
    }

    void listRaisesClickThenChangeOnlyForAUserChoice();
    void typingRaisesChangeOnlyAndLeavesNoEntrySelected();
    void enterPressesTheDefaultButtonFromSingleLineControlsOnly_data();
    void enterPressesTheDefaultButtonFromSingleLineControlsOnly();
    void handlerErrorShowsAMessageBoxAndTheLoopGoesOn();
    void messageBoxButtonInChineseInTheSongFace();
    void errorMessageNamesWhatWentWrongAndWhere_data();
    void errorMessageNamesWhatWentWrongAndWhere();
    void radioGroupIndex();
    void keyboardEntersTheRadioGroupAtTheChosenItem();
    void chineseFontFamiliesResolveToAnInstalledFont();
};

namespace {

struct Recorder {
    QStringList events;
    explicit Recorder(TComboBox* box) {
        QObject::connect(box, &TComboBox::Click, [this] { events << "click"; });
        QObject::connect(box, &TComboBox::Change, [this] { events << "change"; });
    }
};

struct ListWindow {
    kit::Form form;
    TComboBox* box = new TComboBox(&form, "box", {"C10", "C15", "C20", "其它"}, 10, 10, 80);
    ListWindow() {
        form.resize(200, 100);
        form.show();
        QApplication::setActiveWindow(&form);
        box->setFocus();
    }
};

}  // namespace

void FormKitTest::listRaisesClickThenChangeOnlyForAUserChoice() {
    ListWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    Recorder rec(w.box);

    // From program code: no event, whether by position or by text.
    w.box->setCurrentIndex(1);
    w.box->setEditText("C20");
    w.box->setCurrentIndex(0);
    QCOMPARE(rec.events, QStringList{});

    // Choosing with the mouse in the popup.
    QVERIFY(ui_test::Choose(w.box, "其它"));
    QCOMPARE(rec.events, (QStringList{"click", "change"}));
    QCOMPARE(w.box->currentIndex(), 3);

    // Choosing with the arrow keys.
    rec.events.clear();
    QTest::keyClick(w.box, Qt::Key_Up);
    QCOMPARE(rec.events, (QStringList{"click", "change"}));
    QCOMPARE(w.box->currentText(), QString("C20"));
}

void FormKitTest::typingRaisesChangeOnlyAndLeavesNoEntrySelected() {
    ListWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.box->setCurrentIndex(2);
    Recorder rec(w.box);

    QTest::keyClick(w.box, Qt::Key_End);
    QTest::keyClicks(w.box, "x");
    QCOMPARE(rec.events, QStringList{"change"});
    QCOMPARE(w.box->currentIndex(), -1);
    QCOMPARE(w.box->currentText(), QString("C20x"));

    // Typed back to an entry's text: that entry, as if chosen (click, then change).
    QTest::keyClick(w.box, Qt::Key_Backspace);
    QCOMPARE(rec.events, (QStringList{"change", "click", "change"}));
    QCOMPARE(w.box->currentText(), QString("C20"));
    QCOMPARE(w.box->currentIndex(), 2);
    // Enter adds nothing to the list, and leaving keeps the entry.
    QTest::keyClick(w.box, Qt::Key_Return);
    QCOMPARE(w.box->count(), 4);
    w.box->clearFocus();
    QCOMPARE(w.box->currentIndex(), 2);
    QCOMPARE(rec.events, (QStringList{"change", "click", "change"}));

    // Blanks at the ends and full-width forms, as an input method types them:
    // the entry, the text left as typed.
    rec.events.clear();
    QTest::keyClick(w.box, Qt::Key_A, Qt::ControlModifier);
    QInputMethodEvent typed;  // what an input method in full-width mode commits
    typed.setCommitString(QStringLiteral("　Ｃ１５ "));
    QApplication::sendEvent(w.box->lineEdit(), &typed);
    QCOMPARE(w.box->currentIndex(), 1);
    QCOMPARE(w.box->currentText(), QStringLiteral("　Ｃ１５ "));
    QVERIFY(rec.events.contains("click"));
    QCOMPARE(rec.events.last(), QString("change"));
}

void FormKitTest::enterPressesTheDefaultButtonFromSingleLineControlsOnly_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("defaultEnabled");
    QTest::addColumn<int>("defaultPresses");
    QTest::addColumn<int>("otherPresses");
    QTest::newRow("single-line field") << "edit" << true << 1 << 0;
    QTest::newRow("list with edit box") << "list" << true << 1 << 0;
    QTest::newRow("check box") << "check" << true << 1 << 0;
    QTest::newRow("multi-line box keeps Enter") << "memo" << true << 0 << 0;
    QTest::newRow("focused button presses itself") << "other" << true << 0 << 1;
    QTest::newRow("disabled default button") << "edit" << false << 0 << 0;
}

void FormKitTest::enterPressesTheDefaultButtonFromSingleLineControlsOnly() {
    QFETCH(QString, control);
    QFETCH(bool, defaultEnabled);
    QFETCH(int, defaultPresses);
    QFETCH(int, otherPresses);

    kit::Form form;
    form.resize(300, 200);
    auto* edit = kit::MakeEdit(&form, "edit", "1", 10, 10, 60);
    auto* list = new TComboBox(&form, "list", {"1", "2"}, 10, 40, 60);
    auto* check = kit::Place(new QCheckBox("c", &form), 10, 70, 60, 20);
    check->setObjectName("check");
    auto* memo = kit::Place(new QPlainTextEdit(&form), 100, 10, 100, 60);
    memo->setObjectName("memo");
    auto* ok = kit::Place(new QPushButton("ok", &form), 220, 10, 60, 25);
    auto* other = kit::Place(new QPushButton("other", &form), 220, 40, 60, 25);
    other->setObjectName("other");
    other->setAutoDefault(true);
    form.SetDefaultButton(ok);
    ok->setEnabled(defaultEnabled);
    int okPresses = 0, otherButtonPresses = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++okPresses; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherButtonPresses; });
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QWidget* target = form.findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Return);

    QCOMPARE(okPresses, defaultPresses);
    QCOMPARE(otherButtonPresses, otherPresses);
    if (control == "memo") QCOMPARE(memo->blockCount(), 2);  // Enter opened a new line instead
    Q_UNUSED(edit);
    Q_UNUSED(list);
    Q_UNUSED(check);
}

void FormKitTest::handlerErrorShowsAMessageBoxAndTheLoopGoesOn() {
    struct Window : kit::Form {
        QPushButton* button = kit::Place(new QPushButton("go", this), 10, 10, 60, 25);
        QStringList steps;
        int runs = 0;
        void Go() {
            ++runs;
            steps << "before";
            if (runs == 1) karvelo::RaiseArith(karvelo::ErrorKind::DivisionByZero, "σsi");
            steps << "after";
        }
    } w;
    kit::Bind(w.button, &QPushButton::clicked, &w, &Window::Go);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    {
        ui_test::MessageBoxCloser closer;
        QTest::mouseClick(w.button, Qt::LeftButton);
        QVERIFY(closer.text->contains("σsi"));
        QVERIFY(closer.text->contains("除数为零"));
    }
    QCOMPARE(w.steps, QStringList{"before"});  // the rest of the handler was abandoned

    QTest::mouseClick(w.button, Qt::LeftButton);  // events still reach the window
    QCOMPARE(w.steps, (QStringList{"before", "before", "after"}));
}

void FormKitTest::messageBoxButtonInChineseInTheSongFace() {
    // The toolkit's own texts are Chinese in every locale, and drawn in the
    // face that stands in for 宋体, not in the locale's sans-serif.
    kit::Form owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    ui_test::MessageBoxCloser closer;
    kit::ShowError(owner.window(), karvelo::CalcError(karvelo::ErrorKind::Overflow, "Ec", ""));
    QVERIFY(closer.text->contains("溢出"));
    QCOMPARE(*closer.buttons, QStringList{"确定"});
    QCOMPARE(*closer.buttonFamily, QFontInfo(kit::Font(kit::kSong, kit::kDialogPixels)).family());
}

void FormKitTest::errorMessageNamesWhatWentWrongAndWhere_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("what");
    QTest::newRow("division by zero") << int(karvelo::ErrorKind::DivisionByZero) << "ρ" << "除数为零";
    QTest::newRow("invalid operation") << int(karvelo::ErrorKind::InvalidOperation) << "x" << "无效运算";
    QTest::newRow("overflow") << int(karvelo::ErrorKind::Overflow) << "Ec" << "溢出";
    QTest::newRow("file") << int(karvelo::ErrorKind::Io) << "碳纤维加固结果.txt" << "无法写入或读取";
}

void FormKitTest::errorMessageNamesWhatWentWrongAndWhere() {
    QFETCH(int, kind);
    QFETCH(QString, quantity);
    QFETCH(QString, what);
    const karvelo::CalcError error(karvelo::ErrorKind(kind), quantity.toStdString(), "permission denied");
    const QString text = kit::ErrorMessage(error);
    QVERIFY2(text.contains(quantity) && text.contains(what), qPrintable(text));
    QCOMPARE(text.contains("permission denied"), kind == int(karvelo::ErrorKind::Io));
}

void FormKitTest::radioGroupIndex() {
    kit::Form form;
    form.resize(200, 120);
    auto* group = new kit::TRadioGroup(&form, "group", "g", {"a", "b", "c"}, 5, 5, 150, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(group->ItemIndex(), -1);
    group->SetItemIndex(1);
    QCOMPARE(group->ItemIndex(), 1);
    auto buttons = group->findChildren<QRadioButton*>();
    QTest::mouseClick(buttons.at(2), Qt::LeftButton, {}, QPoint(8, buttons.at(2)->height() / 2));
    QCOMPARE(group->ItemIndex(), 2);
    group->SetItemIndex(-1);
    QCOMPARE(group->ItemIndex(), -1);
}

void FormKitTest::keyboardEntersTheRadioGroupAtTheChosenItem() {
    kit::Form form;
    form.resize(300, 140);
    auto* before = kit::MakeEdit(&form, "before", "", 5, 5, 60);
    auto* group = new kit::TRadioGroup(&form, "group", "g", {"a", "b", "c"}, 5, 30, 150, 100);
    auto* after = kit::MakeEdit(&form, "after", "", 200, 5, 60);
    const auto buttons = group->findChildren<QRadioButton*>();
    QWidget::setTabOrder(before, buttons.at(0));
    QWidget::setTabOrder(buttons.at(0), buttons.at(1));
    QWidget::setTabOrder(buttons.at(1), buttons.at(2));
    QWidget::setTabOrder(buttons.at(2), after);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const auto focusAfter = [](QWidget* from, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        from->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        return QApplication::focusWidget();
    };

    // With no item chosen, the group is still reached, at its first item.
    QCOMPARE(focusAfter(before, Qt::Key_Tab), buttons.at(0));

    group->SetItemIndex(1);
    QCOMPARE(focusAfter(before, Qt::Key_Tab), buttons.at(1));
    QTest::keyClick(buttons.at(1), Qt::Key_Space);  // presses the chosen item: no change
    QCOMPARE(group->ItemIndex(), 1);
    QCOMPARE(focusAfter(buttons.at(1), Qt::Key_Tab), after);
    QCOMPARE(focusAfter(after, Qt::Key_Backtab, Qt::ShiftModifier), buttons.at(1));

    // The arrow keys move and choose; the group is then entered at the new
    // choice, also after a click.
    QTest::keyClick(buttons.at(1), Qt::Key_Down);
    QCOMPARE(group->ItemIndex(), 2);
    QCOMPARE(QApplication::focusWidget(), buttons.at(2));
    QCOMPARE(focusAfter(before, Qt::Key_Tab), buttons.at(2));
    QTest::mouseClick(buttons.at(0), Qt::LeftButton, {}, QPoint(8, buttons.at(0)->height() / 2));
    QCOMPARE(group->ItemIndex(), 0);
    QCOMPARE(focusAfter(after, Qt::Key_Backtab, Qt::ShiftModifier), buttons.at(0));
}

void FormKitTest::chineseFontFamiliesResolveToAnInstalledFont() {
    // The windows ask for 宋体 and 隶书; without such fonts installed, the
    // text must still come out in a face that has Chinese glyphs.
    for (const char* family : {kit::kSong, kit::kLiSu}) {
        const QFontInfo info(kit::Font(family, 14));
        QVERIFY2(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::SimplifiedChinese),
                 qPrintable(info.family()));
        QCOMPARE(info.pixelSize(), 14);
    }
    // In the Song stand-in a Latin letter or a blank is half as wide as a
    // Chinese character, in every locale: the layout's captions such as
    // "b        (mm)" count on it.
    const QFontMetrics song(kit::Font(kit::kSong, 14));
    for (const QString latin : {"m", " ", "(", "2"})
        QVERIFY2(2 * song.horizontalAdvance(latin) == song.horizontalAdvance("中"), qPrintable(latin));
}

QTEST_MAIN(FormKitTest)
#include "form_kit_test.moc"
