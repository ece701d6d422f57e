#pragma once
// Qt's own texts in Polish: the standard buttons ("Anuluj"), the file, folder, colour and font
// dialogs, the columns and sizes of file lists and the names of file types. Every program
// calls this once, right after creating its application object.
class QCoreApplication;

// Loads Qt's Polish translations from Qt's translations folder and makes Polish the default
// locale (file type names follow it). Returns false when the translations are not installed;
// the program then goes on with Qt's English texts.
bool installPolishQtTranslations(QCoreApplication& app);
