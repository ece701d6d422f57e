<FORM><INPUT TYPE="button" VALUE="Zamknij okno" onClick="window.close()"></FORM>
