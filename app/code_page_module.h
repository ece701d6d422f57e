#pragma once
// The code page and line ends of the active document: shown at the right of the status bar,
// whose button opens the menu "Strona kodowa" (also in "&Strona") that reopens the file in
// another code page, converts the document to one, or chooses its line ends.
class Services;

void installCodePageModule(Services& services);
