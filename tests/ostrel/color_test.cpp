/*
 * Checks the colour text helpers and ColorChoiceDialog. In these tests FakePrompter answers in
 * place of the system colour dialog and counts how often it was asked. The dialog has a text field
 * "Nazwa", three sliders, a list of seven named colours, and four format radio buttons. The chosen
 * format decides what the field shows. The sliders and the list change the swatch, and they also
 * change the field when the format is RGB or a name.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>

#include "ostrel/color_choice_dialog.h"
#include "ostrel/color_format.h"
#include "tests/support/fake_prompter.h"

using namespace ostrel;

namespace {

TEST(ColorFormat, RgbText) {
  // The last argument is the separator placed between the three decimal components.
  EXPECT_EQ(rgbText(255, 0, 128, ':'), "255:0:128");
  EXPECT_EQ(rgbText(255, 0, 128, ','), "255,0,128");
}

// Known colours give a "cl" name. Any other colour gives "$00" followed by blue, green and red as
// two hex digits each, so (0x12, 0x34, 0x56) becomes $00563412.
TEST(ColorFormat, IdentifierOrBlueFirstHex) {
  const struct {
    QColor color;
    const char* text;
  } cases[] = {{QColor(255, 0, 0), "clRed"},       {QColor(0, 0, 255), "clBlue"},
               {QColor(0, 0, 0), "clBlack"},       {QColor(255, 255, 255), "clWhite"},
               {QColor(128, 128, 0), "clOlive"},   {QColor(192, 192, 192), "clSilver"},
               {QColor(0x12, 0x34, 0x56), "$00563412"}, {QColor(255, 0, 128), "$008000FF"},
               {QColor(0xAB, 0xCD, 0xEF), "$00EFCDAB"}};
  for (const auto& c : cases) EXPECT_EQ(colorIdentifier(c.color), c.text) << c.text;
}

class ColorDialogTest : public ::testing::Test {
protected:
  QString field() const { return m_dialog.findChild<QLineEdit*>("Nazwa")->text(); }
  // Looks up a format button by its caption, returning nullptr if there is none.
  QRadioButton* format(const char* caption) const {
    for (QRadioButton* r : m_dialog.findChildren<QRadioButton*>())
      if (r->text() == QString::fromUtf8(caption)) return r;
    return nullptr;
  }
  void slide(int r, int g, int b) {
    m_dialog.findChild<QSlider*>("czerwony")->setValue(r);
    m_dialog.findChild<QSlider*>("zielony")->setValue(g);
    m_dialog.findChild<QSlider*>("niebieski")->setValue(b);
  }
  FakePrompter m_prompter;
  ColorChoiceDialog m_dialog{m_prompter};
};

TEST_F(ColorDialogTest, StartsWithBlackByName) {
  EXPECT_EQ(m_dialog.windowTitle(), "Wybór koloru");
  EXPECT_EQ(field(), "Black");
  EXPECT_EQ(m_dialog.swatchColor(), QColor(Qt::black));
  EXPECT_TRUE(format("Nazwa koloru")->isChecked());
  for (const char* f : {"RGB (:)", "RGB (,)", "RGB (hex)"}) ASSERT_NE(format(f), nullptr) << f;
}

TEST_F(ColorDialogTest, SlidersInCommaAndColonFormats) {
  format("RGB (,)")->click();
  slide(255, 0, 128);
  EXPECT_EQ(field(), "255,0,128");
  EXPECT_EQ(m_dialog.swatchColor(), QColor(255, 0, 128));
  // Switching the format rewrites the field from the current slider values, without moving any
  // slider.
  format("RGB (:)")->click();  // applies the sliders at once
  EXPECT_EQ(field(), "255:0:128");
}

// In name format the sliders only repaint the swatch, and the field keeps "Black".
TEST_F(ColorDialogTest, SlidersInNameFormatPaintOnly) {
  slide(10, 20, 30);
  EXPECT_EQ(field(), "Black");
  EXPECT_EQ(m_dialog.swatchColor(), QColor(10, 20, 30));
}

// The rows show Polish captions, and picking a row puts the English name in the field. After row
// 3, switching to RGB (,) shows "0,0,0", because the list does not move the sliders. Switching
// back to the name format restores "Lime" and its swatch.
TEST_F(ColorDialogTest, NamedColoursGiveEnglishNames) {
  auto* list = m_dialog.findChild<QListWidget*>("nazwy");
  const char* polish[] = {"Czarny",    "Biały",     "Zielony",       "Jasnozielony",
                          "Granatowy", "Niebieski", "Jasnoniebieski"};
  const char* english[] = {"Black", "White", "Green", "Lime", "Navy", "Blue", "Aqua"};
  ASSERT_EQ(list->count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(list->item(i)->text(), QString::fromUtf8(polish[i]));
    list->setCurrentRow(i);
    EXPECT_EQ(field(), english[i]);
  }
  list->setCurrentRow(3);
  format("RGB (,)")->click();
  EXPECT_EQ(field(), "0,0,0");
  format("Nazwa koloru")->click();  // the chosen row again
  EXPECT_EQ(field(), "Lime");
  EXPECT_EQ(m_dialog.swatchColor(), QColor(0, 255, 0));
}

// Each click on the hex format opens the prompter's colour dialog again. An empty answer means
// cancelled and leaves the field unchanged, and all three clicks are counted.
TEST_F(ColorDialogTest, HexFormatAsksTheSystemDialogEachTime) {
  m_prompter.colorAnswers.enqueue(QColor(255, 0, 0));
  format("RGB (hex)")->click();
  EXPECT_EQ(field(), "clRed");
  EXPECT_EQ(m_dialog.swatchColor(), QColor(255, 0, 0));
  m_prompter.colorAnswers.enqueue(QColor(0x12, 0x34, 0x56));
  format("RGB (hex)")->click();
  EXPECT_EQ(field(), "$00563412");
  m_prompter.colorAnswers.enqueue(std::nullopt);  // cancelled: nothing changes
  format("RGB (hex)")->click();
  EXPECT_EQ(field(), "$00563412");
  EXPECT_EQ(m_prompter.colorDialogs, 3);
}

}  // namespace
