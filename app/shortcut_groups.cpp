/*
 * Lists the shortcut groups of the configurable keys and converts between stored integer key
 * values and Qt key combinations. Each group is given two names, a menu title and its entries of
 * caption and command id; shortcutGroups builds the list once and findShortcutGroup looks a
 * section up in it. A stored value keeps a virtual-key code in its low byte and adds one flag bit
 * each for Shift, Ctrl and Alt. The conversions map that code to a Qt key through fixed ranges and
 * a pair table, and go through QKeySequence for text.
 */
#include "app/shortcut_groups.h"

#include <QKeySequence>

namespace {

// One command id may stand in several groups (expert.text, expert.font, scripts.editor and
// others), and one entry has an empty caption and id; within each group the entries keep their
// listed order.
QList<ShortcutGroup> buildGroups() {
  const QString skroty = QStringLiteral("&Skróty");
  const QString html = QStringLiteral("&HTML");
  QList<ShortcutGroup> groups = {
      {"Podstawowe", "Podstawowe", skroty,
       {{"Nowy    [zwykły]", "file.new"},
        {"Nowy    [ekspert strony]", "file.newWithExpert"},
        {"Otwórz plik", "file.open"},
        {"Otwórz z sieci...", "file.openFromWeb"},
        {"Zapisz plik", "file.save"},
        {"Zapisz jako", "file.saveAs"},
        {"Zapisz wszystkie", "file.saveAll"},
        {"Zamknij", "file.close"},
        {"Zamknij wszystkie", "file.closeAll"},
        {"Zakończ program", "file.exit"},
        {"Importuj RTF", "file.importRtf"},
        {"&Drukuj", "file.print"},
        {"Zamień na duże litery", "text.upperCase"},
        {"Zamień na małe litery", "text.lowerCase"}}},
      {"Edycja", "Edycyjne", skroty,
       {{"Cofnij", "edit.undo"},
        {"Powtórz", "edit.redo"},
        {"Kopiuj", "edit.copy"},
        {"Wklej", "edit.paste"},
        {"Wytnij", "edit.cut"},
        {"Znajdź", "edit.find"},
        {"Znajdź i zastąp", "edit.replace"},
        {"Zaznacz w&szystko", "edit.selectAll"},
        {"Kopiuj do Vivezevorka", "mega.copy"},
        {"Wstaw z Vivezevorka", "mega.paste"},
        {"Wstaw godzinę", "edit.insertTime"},
        {"Wstaw datę", "edit.insertDate"},
        {"Reedycja znaczników", "tags.reedit"},
        {"Kolorowanie składni", "edit.toggleSyntax"},
        {"Idź na dół dokumentu", "edit.gotoBottom"},
        {"Idź na górę dokumentu", "edit.gotoTop"},
        {"Dodawaj <BR> do entera", "tags.brAfterEnter"},
        {"Usuń znaczniki", "tags.removeTags"},
        {"Konwertuj do ISO", "convert.toIso"},
        {"Konwertuj do Windows CP-1250", "convert.toWindows"},
        {"Znajdź w plikach", "search.findInFiles"},
        {"Zamień w plikach", "search.replaceInFiles"},
        {"Zwiń wszystko", "view.foldAll"},
        {"Rozwiń wszystko", "view.unfoldAll"},
        {"Przejdź do pary znacznika", "tags.gotoPartner"},
        {"Zaznacz element", "tags.selectElement"}}},
      {"Eksperci", "Eksperci", html,
       {{"Klepko!", "expert.klepko"},
        {"Obraz", "expert.image"},
        {"Strona", "expert.pageItem"},  // stands in the menu without a command
        {"Tekst", "expert.text"},
        {"O&dnośnik", "text.link"},
        {"Linia HR", "expert.hr"},
        {"Kolor", "expert.color"},
        {"Font", "expert.font"},
        {"Aplet", "expert.applet"},
        {"Obiekt", "expert.object"},
        {"Tabele", "expert.table"},
        {"Ramki", "expert.frames"},
        {"Marquee", "expert.marquee"},
        {"Styl", "expert.style"},
        {"Formularze", "expert.forms"},
        {"JavaScript", "scripts.editor"},
        {"", ""}}},
      {"Tekst", "Tekst", html,
       {{"Ekspert tekstu", "expert.text"},
        {"Znaki specjalne", "expert.specialChars"},
        {"Komentarz", "markup.comment"},
        {"Nagłówek", "markup.heading"},
        {"Wstaw adres e-mail", "markup.email"},
        {"B", "markup.b"},
        {"BIG", "markup.big"},
        {"BLINK", "markup.blink"},
        {"BR", "markup.br"},
        {"CENTER", "markup.center"},
        {"COMMENT", "markup.commentTag"},
        {"DIV", "markup.div"},
        {"I", "markup.i"},
        {"NOBR", "markup.nobr"},
        {"P", "markup.p"},
        {"PRE", "markup.pre"},
        {"S", "markup.s"},
        {"SMALL", "markup.small"},
        {"STRIKE", "markup.strike"},
        {"STRONG", "markup.strong"},
        {"SUB", "markup.sub"},
        {"SUP", "markup.sup"},
        {"U", "markup.u"},
        {"WBR", "markup.wbr"}}},
      {"Fonty", "Fonty", html,
       {{"Ekspert fontów", "expert.font"},
        {"Kolor czcionki", "markup.fontColor"},
        {"Wielkość czcionki", "markup.fontSize"},
        {"Nazwa czcionki", "markup.fontName"},
        {"Zwiększ czcionkę", "markup.fontBigger"},
        {"Zmniejsz czcionkę", "markup.fontSmaller"}}},
      {"Wyrównanie", "Wyrównanie", html,
       {{"Nowy akapit", "markup.paragraph"},
        {"Do lewej <P>", "markup.pLeft"},
        {"Centruj <P>", "markup.pCenter"},
        {"Do prawej <P>", "markup.pRight"},
        {"Do lewej <DIV>", "markup.divLeft"},
        {"Do prawej <DIV>", "markup.divRight"},
        {"Centruj <DIV>", "markup.divCenter"}}},
      {"Skrypty", "Skrypty", html,
       {{"Ekspert Klepko!", "expert.klepko"},
        {"Edytor skryptów", "scripts.editor"},
        {"Deklaracją JavaScript", "markup.jsDeclaration"},
        {"Deklaracja VBScript", "markup.vbsDeclaration"},
        {"Szablony JavaScript", "markup.jsTemplates"},
        {"Szablony VBScript", "markup.vbsTemplates"}}},
      {"Tabele", "Tabele", html,
       {{"Ekspert tabel", "expert.table"},
        {"Generuj tabelę", "markup.generateTable"},
        {"<TABLE>", "markup.table"},
        {"<TR>", "markup.tr"},
        {"<TH>", "markup.th"},
        {"<TD>", "markup.td"}}},
      {"Ramki", "Ramki", html,
       {{"Ekspert ramek", "expert.frames"},
        {"Znacznik <FRAMESET>", "markup.frameset"},
        {"Znacznik <FRAME>", "markup.frame"},
        {"Znacznik <IFRAME>", "markup.iframe"}}},
      {"Listy", "Listy", html,
       {{"Generuj listę", "markup.generateList"},
        {"<DD>", "markup.dd"},
        {"<DT>", "markup.dt"},
        {"<OL>", "markup.ol"},
        {"<LI>", "markup.li"},
        {"<UL>", "markup.ul"},
        {"kwadracik", "markup.ulSquare"},
        {"Kółeczko", "markup.ulDisc"},
        {"Okrąg", "markup.ulCircle"}}},
      {"Struktura", "Struktura", html,
       {{"Wstaw szkielet strony", "markup.skeleton"},
        {"Wstaw deklarację ISO", "markup.charsetIso"},
        {"Wstaw deklarację CP-1250", "markup.charsetWindows"},
        {"Wstaw słowa kluczowe", "markup.keywords"},
        {"Wstaw informacje o autorze", "markup.author"},
        {"Wstaw adres przekierowania", "markup.refresh"}}},
      {"Formularze", "Formularze", html,
       {{"Ekspert formularzy", "expert.forms"},
        {"<FORM>", "markup.form"},
        {"Pole wpisywania tekstu [TEXT]", "markup.inputText"},
        {"Lista rozwijana", "markup.select"},
        {"Pole zaznaczenia", "markup.checkbox"},
        {"Pole wpisywaia hasła", "markup.password"},
        {"Pole grupowe (RADIO)", "markup.radio"},
        {"Pole wpisywania tekstu (TEXTAREA)", "markup.textarea"},
        {"Przycisk RESET", "markup.reset"},
        {"Przycisk WYŚLIJ", "markup.submit"}}},
      {"Widok", "Widok", skroty,
       {{"Podgląd wewnętrzny [IE]", "preview.internal"},
        {"Podgląd domyślną przeglądarką", "preview.defaultBrowser"},
        {"Podgląd przeglądarką #1", "preview.browser1"},
        {"Podgląd przeglądarką #2", "preview.browser2"},
        {"Podgląd przeglądarką #3", "preview.browser3"},
        {"Pasek opcji głównych", "view.tlb1"},
        {"Pasek Edycji", "view.tlb10"},
        {"Pasek tekstu", "view.tlb0"},
        {"Pasek ekspertów", "view.tlb2"},
        {"Pasek tabel", "view.tlb4"},
        {"Pasek list", "view.tlb6"},
        {"Pasek formularzy", "view.tlb3"},
        {"Pasek skryptów", "view.tlb5"},
        {"Pasek kolorów", "view.tlb8"},
        {"Pasek struktury", "view.tlb7"},
        {"Pasek fontów", "view.tlb9"},
        {"Pasek wtyczek", "view.tlb11"},
        {"Podpowiedzi", "view.tlb12"},
        {"Pokaż wszystko", "view.showAll"},
        {"Ukryj wszystko", "view.hideAll"},
        {"Powiększ", "view.zoomIn"},
        {"Pomniejsz", "view.zoomOut"},
        {"Zwykła wielkość", "view.zoomReset"}}},
      {"Narzędzia", "Narzędziowe", skroty,
       {{"Drelko", "tools.drelko"},
        {"Kalkulator", "tools.calculator"},
        {"Kalendarz", "expert.calendar"},
        {"Znaki specjalne", "expert.specialChars"},
        {"Sendrik", "tools.sendrik"},
        {"ostrel", "tools.ostrel"},
        {"Lista szablonów", "tags.templateList"},
        {"Lista znaczników", "tags.tagList"},
        {"Lista parametrów", "tags.attributeList"},
        {"Lista  wartości", "tags.valueList"},
        {"Sprawdzaj pisownię", "spell.check"}}},
      {"Zakładki", "Zakładki", skroty,
       {{"Edycja", "tab.editor"},
        {"Projekt", "tab.project"},
        {"Podgląd", "tab.preview"},
        {"Statystyki", "tab.statistics"},
        {"Skrypty", "tab.scripts"},
        {"Pliki", "tab.files"},
        {"Snippety", "tab.snippets"},
        {"Otwarte", "tab.open"},
        {"Listy", "tab.lists"},
        {"Tagi", "tab.tags"},
        {"Wtyczki", "tab.plugins"}}},
  };
  // The commands added since the key files were first written.
  for (ShortcutGroup& group : groups) {
    // addedFrom is set by matching the section name after the list is built, so a section renamed
    // in the list above loses its value here unless the name is changed in both places.
    if (group.section == QStringLiteral("Edycja")) group.addedFrom = 20;
    if (group.section == QStringLiteral("Widok")) group.addedFrom = 20;
    if (group.section == QStringLiteral("Narzędzia")) group.addedFrom = 10;
  }
  return groups;
}

}  // namespace

const QList<ShortcutGroup>& shortcutGroups() {
  // A function-local static is built on the first call only, and C++ runs that initialization once
  // even when calls race; the returned reference stays valid until the program ends.
  static const QList<ShortcutGroup> groups = buildGroups();
  return groups;
}

const ShortcutGroup* findShortcutGroup(const QString& section) {
  // Sections match without regard to letter case and the first match wins; a name with no group
  // gives nullptr.
  for (const ShortcutGroup& g : shortcutGroups())
    if (g.section.compare(section, Qt::CaseInsensitive) == 0) return &g;
  return nullptr;
}

namespace {
// Modifier flags of a stored value, added above the virtual-key code, which must fit in the low
// byte that keyCombinationFromShortcutValue reads back.
constexpr int kShift = 0x2000;
constexpr int kCtrl = 0x4000;
constexpr int kAlt = 0x8000;

// Virtual-key codes of the keys a shortcut may use, against Qt's keys.
struct KeyPair {
  int vk;
  int qt;
};
// Each pair is searched in both directions, so a code or Qt key listed twice would make the two
// directions disagree.
const KeyPair kSpecialKeys[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},     {0x0D, Qt::Key_Return},
    {0x1B, Qt::Key_Escape},    {0x20, Qt::Key_Space},   {0x21, Qt::Key_PageUp},
    {0x22, Qt::Key_PageDown},  {0x23, Qt::Key_End},     {0x24, Qt::Key_Home},
    {0x25, Qt::Key_Left},      {0x26, Qt::Key_Up},      {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2D, Qt::Key_Insert},  {0x2E, Qt::Key_Delete},
    {0x6A, Qt::Key_Asterisk},  {0x6B, Qt::Key_Plus},    {0xBD, Qt::Key_Minus},
    {0xBE, Qt::Key_Period},    {0xBC, Qt::Key_Comma},   {0xBF, Qt::Key_Slash},
    {0xBA, Qt::Key_Semicolon}, {0xDE, Qt::Key_Apostrophe}, {0xDB, Qt::Key_BracketLeft},
    {0xDD, Qt::Key_BracketRight}, {0xDC, Qt::Key_Backslash}, {0xBB, Qt::Key_Equal},
    {0xC0, Qt::Key_QuoteLeft},
};

int vkFromQtKey(int key) {
  // Qt's letter and digit keys have their ASCII values, which are the same numbers the stored
  // values use, so they pass unchanged.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  // Function keys map by offset: Key_F1 gives 112, Key_F5 gives 116, Key_F24 gives 135.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  for (const KeyPair& p : kSpecialKeys)
    if (p.qt == key) return p.vk;
  // 0 marks a key no stored value can hold.
  return 0;
}

int qtKeyFromVk(int vk) {
  // The inverse of vkFromQtKey: letters and digits unchanged, 112 to 135 back to F1 to F24, then
  // the table.
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
  if (vk >= 112 && vk < 112 + 24) return Qt::Key_F1 + (vk - 112);
  for (const KeyPair& p : kSpecialKeys)
    if (p.vk == vk) return p.qt;
  return 0;
}
}  // namespace

int shortcutValueFromKeySequence(int combination) {
  // Masking the modifier bits leaves the bare Qt key; Meta and keypad flags are dropped too and
  // never stored. Ctrl+Shift+F5 gives code 116, then 116 + 0x2000 + 0x4000 = 0x6074.
  const int vk = vkFromQtKey(combination & ~Qt::KeyboardModifierMask);
  // A key with no code gives 0, the same as no shortcut, whatever modifiers were held.
  if (vk == 0) return 0;
  int value = vk;
  if (combination & Qt::ShiftModifier) value += kShift;
  if (combination & Qt::ControlModifier) value += kCtrl;
  if (combination & Qt::AltModifier) value += kAlt;
  return value;
}

int keyCombinationFromShortcutValue(int value) {
  // Zero and negative values mean no shortcut.
  if (value <= 0) return 0;
  // Only the low byte is the key and the bits between it and the flags are ignored: 0x6074 gives
  // 0x74 = 116 = F5, with Shift and Ctrl.
  const int key = qtKeyFromVk(value & 0xFF);
  if (key == 0) return 0;
  int combination = key;
  if (value & kShift) combination |= Qt::ShiftModifier;
  if (value & kCtrl) combination |= Qt::ControlModifier;
  if (value & kAlt) combination |= Qt::AltModifier;
  return combination;
}

QString shortcutValueToText(int value) {
  const int combination = keyCombinationFromShortcutValue(value);
  // A value that decodes to no key gives empty text.
  if (combination == 0) return QString();
  // PortableText spells modifiers the same way on every platform ("Ctrl+Shift+F5"), so the text
  // reads back through shortcutValueFromText.
  return QKeySequence(combination).toString(QKeySequence::PortableText);
}

int shortcutValueFromText(const QString& text) {
  // Blank text means no shortcut.
  if (text.trimmed().isEmpty()) return 0;
  const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
  if (sequence.isEmpty()) return 0;
  // Only the first key of a multi-key sequence is kept: "Ctrl+K, Ctrl+C" stores Ctrl+K.
  return shortcutValueFromKeySequence(sequence[0].toCombined());
}
