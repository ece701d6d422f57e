// Qt's own texts in Polish once the program has installed Qt's Polish translations.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "common/localized_file_model.h"
#include "common/qt_translations.h"

namespace {

// Installs Qt's Polish translations into the running application once for the whole suite. Each
// test then stops in SetUp with the package hint if installing failed, instead of comparing
// English texts.
class QtTranslationsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { installed = installPolishQtTranslations(*qApp); }
  void SetUp() override {
    ASSERT_TRUE(installed) << "Qt's Polish translations are missing (qt6-translations-l10n)";
  }
  // Being static inline, the flag is shared by the suite-level setup and each test's SetUp without
  // a definition outside the class.
  static inline bool installed = false;
};

}  // namespace

TEST_F(QtTranslationsTest, StandardButtonsArePolish) {
  QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No |
                       QDialogButtonBox::Close | QDialogButtonBox::Open);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
  // The ampersand marks the mnemonic letter, so "&Tak" is answered by T.
  EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Tak"));
  EXPECT_EQ(box.button(QDialogButtonBox::No)->text(), QStringLiteral("&Nie"));
  EXPECT_EQ(box.button(QDialogButtonBox::Close)->text(), QStringLiteral("Zamknij"));
  EXPECT_EQ(box.button(QDialogButtonBox::Open)->text(), QStringLiteral("Otwórz"));
}

TEST_F(QtTranslationsTest, FileListsSpeakPolish) {
  LocalizedFileSystemModel model;
  QStringList columns;
  // Collects the horizontal header text of every column, in order.
  for (int i = 0; i < model.columnCount(); ++i)
    columns << model.headerData(i, Qt::Horizontal).toString();
  EXPECT_EQ(columns, (QStringList{"Nazwa", "Rozmiar", "Rodzaj", "Data modyfikacji"}));
  // Whatever the system's locale, sizes and file types follow the program's language.
  EXPECT_EQ(localizedFileSize(512), QStringLiteral("512 bajty"));
  EXPECT_EQ(QMimeDatabase().mimeTypeForName(QStringLiteral("application/json")).comment(),
            QStringLiteral("Dokument JSON"));

  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("strona.html")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(512, 'x'));
  file.close();
  // The model fills rows and the size column only later, so both are polled with qWaitFor for up
  // to 20 seconds before comparing.
  const QModelIndex root = model.setRootPath(dir.path());
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount(root) == 1; }, 20000));
  const QModelIndex size = model.index(0, 1, root);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !model.data(size).toString().isEmpty(); }, 20000));
  // The size column shows the 512-byte file in the same Polish form as localizedFileSize(512).
  EXPECT_EQ(model.data(size).toString(), QStringLiteral("512 bajty"));
}

TEST_F(QtTranslationsTest, FileDialogSpeaksPolish) {
  QFileDialog dialog;
  // Qt's own dialog is needed because the checks look up its child widgets "treeView" and
  // "buttonBox" by name.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The header is read from the tree's model, which is this proxy, so the Polish "Nazwa" comes
  // through it.
  dialog.setProxyModel(new LocalizedFileProxyModel(&dialog));
  dialog.setViewMode(QFileDialog::Detail);
  auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nazwa"));
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
}
