// "验算给定方案…": the memo's context menu opens the dialog of the given
// design; 验算 calculates the beam and puts the check's answer under the
// report; the design is an input of the beam (its file, its book), and 清除
// takes it away, the window then designing as before.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "calc/given_design.h"
#include "calc/input_catalogue.h"
#include "ui/basew.h"
#include "ui/beam_file.h"
#include "ui/book_menu.h"
#include "ui/check_design_dialog.h"
#include "ui/form_kit.h"
#include "ui/startup.h"
#include "ui_test_support.h"

using karvelo::TBaseInput;

namespace {

using ui_test::ClickEntry;
using ui_test::Entry;
using ui_test::WithContextMenu;

using ui_test::kCanReadPdfText;
using ui_test::PdfText;

// The dialog's answer: the fields typed as given ("" leaves one empty), then
// 验算, or 清除 then 验算.
std::function<bool(CheckDesignDialog&)> Typing(QStringList texts, bool clear = false) {
    return [texts, clear](CheckDesignDialog& dialog) {
        if (clear) {
            QTest::mouseClick(dialog.clearButton, Qt::LeftButton);
            for (QLineEdit* field : dialog.fields) if (!field->text().isEmpty()) return false;
        } else {
            for (int i = 0; i < texts.size(); ++i) ui_test::TypeOver(dialog.fields[std::size_t(i)], texts[i]);
        }
        return true;
    };
}

}  // namespace

class CheckDesignDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir::setCurrent(dir_.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath("settings"));
        kit::SetUpFonts();
    }
    void init() {
        Base = karvelo::TBaseRec{};
        CreateForms();
        Form1->askUnsaved = [](QWidget*) { return TForm1::UnsavedAnswer::Discard; };
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        ui_test::ShowTab(Form1->PageControl1, 1);
    }
    void cleanup() { DestroyForms(); }

    void fieldsAreTheCatalogueRows();
    void checkFromTheMenuShowsTheAnswerUnderTheReport();
    void givenDesignIsKeptWithTheBeam();
    void clearedDesignDesignsAsBefore();

private:
    QTemporaryDir dir_;
};

// One field per input of the given design, named after it, holding the
// beam's given design; the strips' wrap form is the options tab's.
void CheckDesignDialogTest::fieldsAreTheCatalogueRows() {
    TBaseInput in;
    in.ncfgEdit = "3", in.svEdit = "250", in.RadioGroup1 = 0;
    CheckDesignDialog dialog(Form1, in);
    QCOMPARE(dialog.fields.size(), karvelo::kGivenDesignInputs.size());
    for (std::size_t i = 0; i < dialog.fields.size(); ++i)
        QCOMPARE(dialog.fields[i]->objectName().toStdString(), std::string(karvelo::kGivenDesignInputs[i].name));
    QCOMPARE(dialog.findChild<QLineEdit*>("ncfgEdit")->text(), QString("3"));
    QCOMPARE(dialog.findChild<QLineEdit*>("svEdit")->text(), QString("250"));
    QCOMPARE(dialog.wrapForm->text(), QStringLiteral("封闭粘贴"));
    ui_test::TypeOver(dialog.findChild<QLineEdit*>("bcfgEdit"), " 300 ");
    const TBaseInput read = dialog.Read(in);
    QCOMPARE(read.bcfgEdit, std::string("300"));
    QCOMPARE(read.ncfgEdit, std::string("3"));
    QCOMPARE(read.MEdit, in.MEdit);  // the other inputs as they were
}

void CheckDesignDialogTest::checkFromTheMenuShowsTheAnswerUnderTheReport() {
    ui_test::TypeOver(Form1->BaseNameEdit, "KL-9");
    int asked = 0;
    auto typing = Typing({"2", "450", "1", "100", "200"});
    Form1->askGivenDesign = [&](CheckDesignDialog& dialog) {
        ++asked;
        return typing(dialog);
    };
    WithContextMenu(Form1->Memo1, [&](QMenu* menu) {
        QAction* check = Entry(menu, QStringLiteral("验算给定方案…"));
        QVERIFY(check && check->isEnabled());
        menu->close();
        check->trigger();
    });
    QCOMPARE(asked, 1);
    // Calculated as 计算 calculates: the report first, unchanged, then the answer.
    const QString memo = Form1->Memo1->toPlainText();
    QVERIFY2(memo.startsWith("KL-9"), qPrintable(memo));
    QCOMPARE(Form1->Label18->text(), QString("bcf=762mm"));
    const TBaseInput input = Form1->ReadForm();
    const QString answer = GivenCheckText(Base, Base.h - Base.as, input);
    QVERIFY(answer.contains(QStringLiteral("给定方案验算：碳纤维布 2 层 × 宽 450 mm\n抗剪条带 1 层，宽 100 mm，间距 200 mm\n")));
    QVERIFY(answer.contains(QStringLiteral("结论：满足")));
    QVERIFY2(memo.endsWith("\n\n" + answer), qPrintable(memo));
    QCOMPARE(Form1->PageControl1->currentWidget(), Form1->TabSheet2);
    QVERIFY(Form1->Unsaved());

    // Cancelled: nothing changes, nothing is calculated again.
    Form1->askGivenDesign = [](CheckDesignDialog& dialog) {
        ui_test::TypeOver(dialog.fields[0], "5");
        return false;
    };
    Form1->Memo1->setPlainText("untouched");
    Form1->CheckDesignAction->trigger();
    QCOMPARE(Form1->ReadForm().ncfgEdit, std::string("2"));
    QCOMPARE(Form1->Memo1->toPlainText(), QString("untouched"));
}

// Saved in the beam file, opened again, and carried into the book.
void CheckDesignDialogTest::givenDesignIsKeptWithTheBeam() {
    ui_test::TypeOver(Form1->BaseNameEdit, "KL-10");
    Form1->askGivenDesign = Typing({"1", "100", "", "", ""});
    Form1->CheckDesignAction->trigger();
    QVERIFY(Form1->Memo1->toPlainText().contains(QStringLiteral("结论：不满足：")));

    const QString path = dir_.filePath("KL-10.karvelo");
    Form1->chooseSaveFile = [&](QWidget*, const QString&) { return path; };
    Form1->SaveInput();
    const std::string bytes = ui_test::Bytes(path).toStdString();
    QVERIFY2(bytes.find(R"("ncfgEdit":"1","bcfgEdit":"100","nvEdit":"","wvEdit":"","svEdit":"")") != std::string::npos,
             bytes.c_str());
    std::string error;
    const std::optional<TBaseInput> read = beam_file::Read(bytes, error);
    QVERIFY2(read, error.c_str());
    QVERIFY(*read == Form1->ReadForm());
    // A beam without a given design is written as before: none of its keys.
    QVERIFY(beam_file::Text(TBaseInput{}).find("ncfgEdit") == std::string::npos);

    Form1->NewBeam();
    QVERIFY(!karvelo::HasGivenDesign(Form1->ReadForm()));
    QVERIFY(Form1->OpenBeam(path));
    QCOMPARE(Form1->ReadForm().bcfgEdit, std::string("100"));

    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(Form1->Memo1->toPlainText().contains(QStringLiteral("给定方案验算")));
    const QString book = dir_.filePath("KL-10.pdf");
    Form1->Memo1Book->chooseFile = [&](QWidget*, const QString&) { return book; };
    Form1->Memo1Book->askInfo = [](karvelo::book::BookInfo&, QWidget*) { return true; };
    Form1->Memo1Book->exportAction->trigger();
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(book); }));
    if (kCanReadPdfText) {
        const QString text = PdfText(book);
        QVERIFY2(text.contains(QStringLiteral("给定方案验算")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("结论：不满足")));
    }
}

void CheckDesignDialogTest::clearedDesignDesignsAsBefore() {
    Form1->askGivenDesign = Typing({"2", "450"});
    Form1->CheckDesignAction->trigger();
    QVERIFY(karvelo::HasGivenDesign(Form1->ReadForm()));
    Form1->askGivenDesign = Typing({}, true);
    Form1->CheckDesignAction->trigger();
    QVERIFY(!karvelo::HasGivenDesign(Form1->ReadForm()));
    // The memo holds the report alone, as 计算 on a beam without a design.
    const QString withoutDesign = Form1->Memo1->toPlainText();
    QVERIFY(!withoutDesign.contains(QStringLiteral("给定方案")));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(Form1->Memo1->toPlainText(), withoutDesign);
}

QTEST_MAIN(CheckDesignDialogTest)
#include "check_design_dialog_test.moc"
