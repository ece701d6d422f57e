<FORM><INPUT TYPE="button" VALUE="Drukuj stronê" onClick="window.print()"></FORM>
