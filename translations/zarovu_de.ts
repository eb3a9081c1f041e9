<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccountInfo</name>
    <message>
        <source>  ·  Velmora included</source>
        <translation>  ·  Velmora inklusive</translation>
    </message>
</context>
<context>
    <name>Background</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Akzent</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Hellgrau</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit Slide</source>
        <translation>Folie einpassen</translation>
    </message>
    <message>
        <source>  Nothing to paste</source>
        <translation>  Nichts zum Einfügen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: zarovu [QT-OPTION...]
       zarovu --export-pdf|--export-pptx|--export-odp FILE [--document ID]
       zarovu --import FILE
       zarovu --version | --help

Velmora Zarovu, the presentation editor of a Velmora service.

Without options it opens the editor window. When no sign-in is kept in the
desktop credential store, it first asks for your work e-mail and password;
the sign-in is then kept there for the next start.

Options:
  --export-pdf FILE   write a presentation to FILE as PDF, without a window,
                      signed in with the kept sign-in, and exit: 0 once the
                      file is in place, 1 when it failed, 2 for arguments
                      that are not understood
  --export-pptx FILE  the same as a PowerPoint presentation (.pptx), and
  --export-odp FILE   as an OpenDocument presentation (.odp): editable text,
                      shapes, pictures and notes
  --document ID       with an export: the presentation with this id
                      (default: the first one the service lists)
  --import FILE       make the .pptx or .odp FILE a new presentation on the
                      service, with its pictures, and exit: its id goes to
                      standard output and what was left out to standard
                      error; exit codes as for --export-pdf
  --version           print the version and exit
  -h, --help          print this help and exit

Qt&apos;s own options, such as -platform NAME or -style NAME, are accepted too.

Environment:
  VELMORA_API         base URL of the service, for example
                      http://127.0.0.1:8750 (default: the built-in one)
  ZAROVU_TRACE_STARTUP  when set (and not 0), print start-up milestones on
                      standard error
</source>
        <translation>Aufruf: zarovu [QT-OPTION...]
        zarovu --export-pdf|--export-pptx|--export-odp DATEI [--document ID]
        zarovu --import DATEI
        zarovu --version | --help

Velmora Zarovu, der Präsentationseditor eines Velmora-Dienstes.

Ohne Optionen öffnet es das Editorfenster. Ist im Anmeldedatenspeicher des
Desktops keine Anmeldung hinterlegt, fragt es zuerst nach Ihrer beruflichen
E-Mail-Adresse und Ihrem Passwort; die Anmeldung wird dann dort für den
nächsten Start aufbewahrt.

Optionen:
  --export-pdf DATEI   eine Präsentation ohne Fenster als PDF in DATEI
                       schreiben, mit der aufbewahrten Anmeldung, und beenden:
                       0, sobald die Datei vorliegt, 1 bei einem Fehler, 2 bei
                       Argumenten, die nicht verstanden werden
  --export-pptx DATEI  dasselbe als PowerPoint-Präsentation (.pptx) und
  --export-odp DATEI   als OpenDocument-Präsentation (.odp): bearbeitbarer
                       Text, Formen, Bilder und Notizen
  --document ID        bei einem Export: die Präsentation mit dieser ID
                       (Vorgabe: die erste, die der Dienst auflistet)
  --import DATEI       die .pptx- oder .odp-DATEI mit ihren Bildern zu einer
                       neuen Präsentation auf dem Dienst machen und beenden:
                       ihre ID geht auf die Standardausgabe, was ausgelassen
                       wurde, auf die Standardfehlerausgabe; Exit-Codes wie bei
                       --export-pdf
  --version            die Version ausgeben und beenden
  -h, --help           diese Hilfe ausgeben und beenden

Qts eigene Optionen wie -platform NAME oder -style NAME werden ebenfalls
angenommen.

Umgebung:
  VELMORA_API          Basis-URL des Dienstes, zum Beispiel
                       http://127.0.0.1:8750 (Vorgabe: die eingebaute)
  ZAROVU_TRACE_STARTUP  wenn gesetzt (und nicht 0), Meilensteine des Starts
                       auf der Standardfehlerausgabe ausgeben
</translation>
    </message>
</context>
<context>
    <name>CommandLineExport</name>
    <message>
        <source>the service refused the stored sign-in; start zarovu and sign in</source>
        <translation>der Dienst hat die gespeicherte Anmeldung abgelehnt; starten Sie zarovu und melden Sie sich an</translation>
    </message>
    <message>
        <source>the service has no such presentation</source>
        <translation>der Dienst hat keine solche Präsentation</translation>
    </message>
    <message>
        <source>the service answered with status %1</source>
        <translation>der Dienst antwortete mit Status %1</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>der Dienst hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>der Dienst war nicht erreichbar</translation>
    </message>
    <message>
        <source>the list of presentations could not be read: %1</source>
        <translation>die Liste der Präsentationen konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the presentation could not be opened: %1</source>
        <translation>die Präsentation konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>the account holds no presentation</source>
        <translation>das Konto enthält keine Präsentation</translation>
    </message>
    <message>
        <source>no presentation with the id &quot;%1&quot;</source>
        <translation>keine Präsentation mit der ID „%1“</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>exportiert nach %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot;</source>
        <translation>unbekanntes Argument „%1“</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>not signed in; start zarovu and sign in first</source>
        <translation>nicht angemeldet; starten Sie zarovu und melden Sie sich zuerst an</translation>
    </message>
    <message>
        <source>only one of --export-pdf, --export-pptx and --export-odp may be given</source>
        <translation>nur eine von --export-pdf, --export-pptx und --export-odp darf angegeben werden</translation>
    </message>
</context>
<context>
    <name>CommandLineImport</name>
    <message>
        <source>usage: zarovu --import FILE</source>
        <translation>Aufruf: zarovu --import DATEI</translation>
    </message>
    <message>
        <source>not signed in; start zarovu and sign in first</source>
        <translation>nicht angemeldet; starten Sie zarovu und melden Sie sich zuerst an</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 wurde nicht importiert: %2</translation>
    </message>
</context>
<context>
    <name>DeckExport</name>
    <message>
        <source>, but 1 picture could not be had and is drawn as a placeholder</source>
        <translation>, aber 1 Bild war nicht verfügbar und wird als Platzhalter gezeigt</translation>
    </message>
    <message numerus="yes">
        <source>, but %n pictures could not be had and are drawn as placeholders</source>
        <translation>
            <numerusform>, aber %n Bild war nicht verfügbar und wird als Platzhalter gezeigt</numerusform>
            <numerusform>, aber %n Bilder waren nicht verfügbar und werden als Platzhalter gezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>there is nothing to export</source>
        <translation>es gibt nichts zu exportieren</translation>
    </message>
    <message>
        <source>no new page could be started</source>
        <translation>es konnte keine neue Seite begonnen werden</translation>
    </message>
    <message>
        <source>the output could not be started</source>
        <translation>die Ausgabe konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>der Drucker hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>the file could not be put in place</source>
        <translation>die Datei konnte nicht abgelegt werden</translation>
    </message>
    <message>
        <source>a picture of that size cannot be made</source>
        <translation>ein Bild dieser Größe kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>das Bild konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>a picture holds one slide</source>
        <translation>ein Bild enthält eine Folie</translation>
    </message>
</context>
<context>
    <name>DocLabels</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source> (last saved %1)</source>
        <translation> (zuletzt gespeichert %1)</translation>
    </message>
    <message>
        <source>%1 — shared by %2</source>
        <translation>%1 — geteilt von %2</translation>
    </message>
</context>
<context>
    <name>DocumentClient</name>
    <message>
        <source>Untitled presentation</source>
        <translation>Unbenannte Präsentation</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>  Saving… (pictures %1 of %2)</source>
        <translation>  Speichern … (Bilder %1 von %2)</translation>
    </message>
    <message>
        <source>  Opening…</source>
        <translation>  Öffnen …</translation>
    </message>
    <message>
        <source>  Saving…</source>
        <translation>  Speichern …</translation>
    </message>
    <message>
        <source>  Saved</source>
        <translation>  Gespeichert</translation>
    </message>
    <message>
        <source>  Not opened: “%1” kept</source>
        <translation>  Nicht geöffnet: „%1“ bleibt offen</translation>
    </message>
    <message>
        <source>  Opened</source>
        <translation>  Geöffnet</translation>
    </message>
    <message>
        <source>  Can&apos;t reach the service</source>
        <translation>  Der Dienst ist nicht erreichbar</translation>
    </message>
    <message>
        <source>  Couldn&apos;t open the presentation</source>
        <translation>  Die Präsentation konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>  Couldn&apos;t create the presentation</source>
        <translation>  Die Präsentation konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save the presentation</source>
        <translation>  Die Präsentation konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>  Couldn&apos;t rename the presentation</source>
        <translation>  Die Präsentation konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>  Couldn&apos;t delete the presentation</source>
        <translation>  Die Präsentation konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>  Not saved: changed elsewhere</source>
        <translation>  Nicht gespeichert: anderswo geändert</translation>
    </message>
    <message>
        <source>  No presentation is open</source>
        <translation>  Keine Präsentation geöffnet</translation>
    </message>
    <message>
        <source>  Renaming…</source>
        <translation>  Umbenennen …</translation>
    </message>
    <message>
        <source>  Renamed; the title is stored with the next save</source>
        <translation>  Umbenannt; der Titel wird beim nächsten Speichern übernommen</translation>
    </message>
    <message>
        <source>  Renamed</source>
        <translation>  Umbenannt</translation>
    </message>
    <message>
        <source>  Deleting…</source>
        <translation>  Löschen …</translation>
    </message>
    <message>
        <source>  Deleted</source>
        <translation>  Gelöscht</translation>
    </message>
    <message>
        <source>  View only: this presentation is shared with you to view, so it cannot be saved</source>
        <translation>  Nur Ansicht: Diese Präsentation wurde nur zum Ansehen für Sie freigegeben und kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>  Opened — View only</source>
        <translation>  Geöffnet — Nur Ansicht</translation>
    </message>
    <message>
        <source>  Not saved: this presentation is now shared with you to view only. Your edits are kept for recovery.</source>
        <translation>  Nicht gespeichert: Diese Präsentation ist jetzt nur zum Ansehen für Sie freigegeben. Ihre Änderungen werden zur Wiederherstellung aufbewahrt.</translation>
    </message>
    <message>
        <source>  Not saved: this presentation is no longer shared with you. Your edits are kept for recovery.</source>
        <translation>  Nicht gespeichert: Diese Präsentation ist nicht mehr für Sie freigegeben. Ihre Änderungen werden zur Wiederherstellung aufbewahrt.</translation>
    </message>
    <message>
        <source>  Deleted elsewhere</source>
        <translation>  Anderswo gelöscht</translation>
    </message>
    <message>
        <source>%1 as a new presentation (the original can no longer be opened)</source>
        <translation>%1 als neue Präsentation (das Original lässt sich nicht mehr öffnen)</translation>
    </message>
</context>
<context>
    <name>DocumentQuestionBoxes</name>
    <message>
        <source>Save changes to “%1”?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>%1 was changed elsewhere since you opened it.</source>
        <translation>%1 wurde seit dem Öffnen anderswo geändert.</translation>
    </message>
    <message>
        <source>Save your version as a new presentation, or overwrite the other changes?</source>
        <translation>Ihre Fassung als neue Präsentation speichern oder die anderen Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>Save as New</source>
        <translation>Als neu speichern</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Delete “%1”? It can&apos;t be undone.</source>
        <translation>„%1“ löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1?</source>
        <translation>Nicht gespeicherte Änderungen an %1 wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>DriveDialog</name>
    <message>
        <source>No files in your Stowra yet.</source>
        <translation>Noch keine Dateien in Ihrem Stowra.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach your Stowra. Try again later.</source>
        <translation>Ihr Stowra ist nicht erreichbar. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>  Saved to Stowra</source>
        <translation>  In Stowra gespeichert</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save to Stowra</source>
        <translation>  Speichern in Stowra fehlgeschlagen</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save to Stowra: the presentation wasn&apos;t saved</source>
        <translation>  Speichern in Stowra fehlgeschlagen: Die Präsentation wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>  Couldn&apos;t open the file from Stowra</source>
        <translation>  Die Datei aus Stowra konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save current to Drive</source>
        <translation>Aktuelle in Drive speichern</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>New Deck</source>
        <translation>Neue Präsentation</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Als PDF exportieren …</translation>
    </message>
    <message>
        <source>Save every slide as a page of a PDF</source>
        <translation>Jede Folie als Seite einer PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Print the slides</source>
        <translation>Die Folien drucken</translation>
    </message>
    <message>
        <source>Export slide as PNG…</source>
        <translation>Folie als PNG exportieren …</translation>
    </message>
    <message>
        <source>Save the current slide as a picture</source>
        <translation>Die aktuelle Folie als Bild speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit Velmora Zarovu</source>
        <translation>Velmora Zarovu beenden</translation>
    </message>
    <message>
        <source>Open presentation…</source>
        <translation>Präsentation öffnen …</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen …</translation>
    </message>
    <message>
        <source>Delete presentation…</source>
        <translation>Präsentation löschen …</translation>
    </message>
    <message>
        <source>New Slide</source>
        <translation>Neue Folie</translation>
    </message>
    <message>
        <source>Add slide</source>
        <translation>Folie hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate slide</source>
        <translation>Folie duplizieren</translation>
    </message>
    <message>
        <source>Delete slide</source>
        <translation>Folie löschen</translation>
    </message>
    <message>
        <source>↑ Up</source>
        <translation>↑ Nach oben</translation>
    </message>
    <message>
        <source>Move slide up</source>
        <translation>Folie nach oben verschieben</translation>
    </message>
    <message>
        <source>↓ Down</source>
        <translation>↓ Nach unten</translation>
    </message>
    <message>
        <source>Move slide down</source>
        <translation>Folie nach unten verschieben</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Grow font</source>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>Shrink font</source>
        <translation>Schrift verkleinern</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Font/fill color</source>
        <translation>Schrift-/Füllfarbe</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Insert rectangle</source>
        <translation>Rechteck einfügen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Insert ellipse</source>
        <translation>Ellipse einfügen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Insert line</source>
        <translation>Linie einfügen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <translation>Design %1</translation>
    </message>
    <message>
        <source>From Start</source>
        <translation>Von Anfang an</translation>
    </message>
    <message>
        <source>Present from slide 1</source>
        <translation>Ab Folie 1 präsentieren</translation>
    </message>
    <message>
        <source>From Current</source>
        <translation>Ab aktueller Folie</translation>
    </message>
    <message>
        <source>Present from current slide</source>
        <translation>Ab der aktuellen Folie präsentieren</translation>
    </message>
    <message>
        <source>Presenter View</source>
        <translation>Referentenansicht</translation>
    </message>
    <message>
        <source>Present from current slide with the presenter view</source>
        <translation>Ab der aktuellen Folie mit der Referentenansicht präsentieren</translation>
    </message>
    <message>
        <source>Use Second Screen</source>
        <translation>Zweiten Bildschirm verwenden</translation>
    </message>
    <message>
        <source>With a second screen attached, show the slides there and the presenter view here</source>
        <translation>Bei angeschlossenem zweiten Bildschirm die Folien dort und die Referentenansicht hier zeigen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Apply theme colours to text</source>
        <translation>Designfarben auf Text anwenden</translation>
    </message>
    <message>
        <source>Give text whose colour nobody chose the colour that reads on its slide</source>
        <translation>Text ohne selbst gewählte Farbe erhält die Farbe, die auf seiner Folie lesbar ist</translation>
    </message>
    <message>
        <source>New slide from the %1 layout</source>
        <translation>Neue Folie mit dem Layout %1</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Freigeben…</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Ersetzen…</translation>
    </message>
    <message>
        <source>Export as PowerPoint (.pptx)…</source>
        <translation>Als PowerPoint exportieren (.pptx) …</translation>
    </message>
    <message>
        <source>Save the presentation for other editors, as .pptx</source>
        <translation>Die Präsentation für andere Programme als .pptx speichern</translation>
    </message>
    <message>
        <source>Export as OpenDocument (.odp)…</source>
        <translation>Als OpenDocument exportieren (.odp) …</translation>
    </message>
    <message>
        <source>Save the presentation for other editors, as .odp</source>
        <translation>Die Präsentation für andere Programme als .odp speichern</translation>
    </message>
    <message>
        <source>Import presentation…</source>
        <translation>Präsentation importieren …</translation>
    </message>
    <message>
        <source>Make a .pptx or .odp file a new presentation on the service</source>
        <translation>Eine .pptx- oder .odp-Datei zu einer neuen Präsentation im Dienst machen</translation>
    </message>
    <message>
        <source>Export as PDF, print, save the slide as a picture, or export for other editors</source>
        <translation>Als PDF exportieren, drucken, die Folie als Bild speichern oder für andere Programme exportieren</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Ganze Wörter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Previous match (Shift+Return)</source>
        <translation>Vorheriger Treffer (Umschalt+Eingabe)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Next match (Return)</source>
        <translation>Nächster Treffer (Eingabe)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>1 replaced</source>
        <translation>1 ersetzt</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 ersetzt</translation>
    </message>
</context>
<context>
    <name>FormatBar</name>
    <message>
        <source>Text formatting</source>
        <translation>Textformatierung</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>%1 is not installed on this computer: a similar font is shown</source>
        <translation>%1 ist auf diesem Computer nicht installiert: Eine ähnliche Schrift wird gezeigt</translation>
    </message>
</context>
<context>
    <name>InsertCommands</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Neuer Text</translation>
    </message>
</context>
<context>
    <name>Interchange</name>
    <message>
        <source>The presentation could not be put together.</source>
        <translation>Die Präsentation konnte nicht zusammengestellt werden.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The file is not a zip archive, or its directory is damaged.</source>
        <translation>Die Datei ist kein ZIP-Archiv, oder ihr Verzeichnis ist beschädigt.</translation>
    </message>
    <message>
        <source>The archive&apos;s directory is damaged.</source>
        <translation>Das Verzeichnis des Archivs ist beschädigt.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 members.</source>
        <translation>Das Archiv enthält mehr als %1 Einträge.</translation>
    </message>
    <message>
        <source>The archive names a member outside itself: %1</source>
        <translation>Das Archiv nennt einen Eintrag außerhalb seiner selbst: %1</translation>
    </message>
    <message>
        <source>The archive holds two members named %1.</source>
        <translation>Das Archiv enthält zwei Einträge namens %1.</translation>
    </message>
    <message>
        <source>The file lacks its part %1.</source>
        <translation>Der Datei fehlt ihr Teil %1.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 cannot be read.</source>
        <translation>Der Eintrag %1 des Archivs kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The archive inflates beyond what a presentation holds.</source>
        <translation>Das Archiv entpackt sich zu mehr, als eine Präsentation enthält.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 cannot be found.</source>
        <translation>Der Eintrag %1 des Archivs ist nicht zu finden.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 is damaged.</source>
        <translation>Der Eintrag %1 des Archivs ist beschädigt.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 inflates beyond what a presentation holds (a zip bomb?).</source>
        <translation>Der Eintrag %1 des Archivs entpackt sich zu mehr, als eine Präsentation enthält (eine ZIP-Bombe?).</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 is damaged (its checksum is wrong).</source>
        <translation>Der Eintrag %1 des Archivs ist beschädigt (seine Prüfsumme stimmt nicht).</translation>
    </message>
    <message>
        <source>The picture %1 is not the %2 picture its name says.</source>
        <translation>Das Bild %1 ist kein %2-Bild, wie sein Name sagt.</translation>
    </message>
    <message>
        <source>The picture %1 says it is %2 × %3 pixels, more than a slide can show.</source>
        <translation>Das Bild %1 gibt %2 × %3 Pixel an, mehr als eine Folie zeigen kann.</translation>
    </message>
    <message>
        <source>A picture is named outside the file: %1</source>
        <translation>Ein Bild wird außerhalb der Datei genannt: %1</translation>
    </message>
    <message>
        <source>A slide holds more than %1 shapes.</source>
        <translation>Eine Folie enthält mehr als %1 Formen.</translation>
    </message>
    <message>
        <source>A slide nests its groups too deeply.</source>
        <translation>Eine Folie verschachtelt ihre Gruppen zu tief.</translation>
    </message>
    <message>
        <source>The file is an OpenDocument file, but not a presentation.</source>
        <translation>Die Datei ist eine OpenDocument-Datei, aber keine Präsentation.</translation>
    </message>
    <message>
        <source>The part %1 refers outside the file: %2</source>
        <translation>Der Teil %1 verweist außerhalb der Datei: %2</translation>
    </message>
    <message>
        <source>The slide %1 has no content.</source>
        <translation>Die Folie %1 hat keinen Inhalt.</translation>
    </message>
    <message>
        <source>The file is not a PowerPoint presentation (it may be another Office document).</source>
        <translation>Die Datei ist keine PowerPoint-Präsentation (vielleicht ein anderes Office-Dokument).</translation>
    </message>
    <message>
        <source>The presentation lists a slide it does not hold.</source>
        <translation>Die Präsentation führt eine Folie auf, die sie nicht enthält.</translation>
    </message>
    <message>
        <source>This is a PDF document, not a presentation: it cannot be imported.</source>
        <translation>Dies ist ein PDF-Dokument, keine Präsentation: Es kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>This is neither a PowerPoint (.pptx) nor an OpenDocument (.odp) presentation.</source>
        <translation>Dies ist weder eine PowerPoint- (.pptx) noch eine OpenDocument-Präsentation (.odp).</translation>
    </message>
    <message>
        <source>The archive is neither a PowerPoint (.pptx) nor an OpenDocument (.odp) presentation.</source>
        <translation>Das Archiv ist weder eine PowerPoint- (.pptx) noch eine OpenDocument-Präsentation (.odp).</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>1 chart</source>
        <translation>1 Diagramm</translation>
    </message>
    <message>
        <source>%1 charts</source>
        <translation>%1 Diagramme</translation>
    </message>
    <message>
        <source>1 table</source>
        <translation>1 Tabelle</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 Tabellen</translation>
    </message>
    <message>
        <source>1 SmartArt diagram</source>
        <translation>1 SmartArt-Grafik</translation>
    </message>
    <message>
        <source>%1 SmartArt diagrams</source>
        <translation>%1 SmartArt-Grafiken</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 Video</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 Videos</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 Ton</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 Töne</translation>
    </message>
    <message>
        <source>1 animated slide</source>
        <translation>1 animierte Folie</translation>
    </message>
    <message>
        <source>%1 animated slides</source>
        <translation>%1 animierte Folien</translation>
    </message>
    <message>
        <source>1 embedded object</source>
        <translation>1 eingebettetes Objekt</translation>
    </message>
    <message>
        <source>%1 embedded objects</source>
        <translation>%1 eingebettete Objekte</translation>
    </message>
    <message>
        <source>1 other shape</source>
        <translation>1 andere Form</translation>
    </message>
    <message>
        <source>%1 other shapes</source>
        <translation>%1 andere Formen</translation>
    </message>
    <message>
        <source>1 picture in another format</source>
        <translation>1 Bild in einem anderen Format</translation>
    </message>
    <message>
        <source>%1 pictures in other formats</source>
        <translation>%1 Bilder in anderen Formaten</translation>
    </message>
    <message>
        <source>1 other transition</source>
        <translation>1 anderer Übergang</translation>
    </message>
    <message>
        <source>%1 other transitions</source>
        <translation>%1 andere Übergänge</translation>
    </message>
    <message>
        <source>Imported 1 slide</source>
        <translation>1 Folie importiert</translation>
    </message>
    <message>
        <source>Imported %1 slides</source>
        <translation>%1 Folien importiert</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; left out: %2</source>
        <translation>%1; ausgelassen: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The part %1 declares a document type, which a presentation never does: it is refused.</source>
        <translation>Der Teil %1 deklariert einen Dokumenttyp, was eine Präsentation nie tut: Er wird abgelehnt.</translation>
    </message>
    <message>
        <source>The part %1 uses an undeclared entity.</source>
        <translation>Der Teil %1 verwendet eine nicht deklarierte Entität.</translation>
    </message>
    <message>
        <source>The part %1 holds too many elements.</source>
        <translation>Der Teil %1 enthält zu viele Elemente.</translation>
    </message>
    <message>
        <source>The part %1 nests its elements too deeply.</source>
        <translation>Der Teil %1 verschachtelt seine Elemente zu tief.</translation>
    </message>
    <message>
        <source>The part %1 is not well-formed XML (line %2: %3).</source>
        <translation>Der Teil %1 ist kein wohlgeformtes XML (Zeile %2: %3).</translation>
    </message>
    <message>
        <source>The part %1 is empty.</source>
        <translation>Der Teil %1 ist leer.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Desktop language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>No dictionaries installed</source>
        <translation>Keine Wörterbücher installiert</translation>
    </message>
    <message>
        <source>The language the presentation is written in, for spelling</source>
        <translation>Die Sprache der Präsentation, für die Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Can&apos;t reach the server. Check your connection.</source>
        <translation>Der Server ist nicht erreichbar. Prüfen Sie Ihre Verbindung.</translation>
    </message>
    <message>
        <source>The server didn&apos;t answer in time. Try again.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sign in - Velmora Zarovu</source>
        <translation>Anmelden - Velmora Zarovu</translation>
    </message>
    <message>
        <source>Sign in with your Orvane organization account</source>
        <translation>Melden Sie sich mit dem Konto Ihrer Orvane-Organisation an</translation>
    </message>
    <message>
        <source>Work email</source>
        <translation>Geschäftliche E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Enter your email and password.</source>
        <translation>Geben Sie Ihre E-Mail-Adresse und Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Anmeldung läuft ...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>  Color %1</source>
        <translation>  Farbe %1</translation>
    </message>
    <message>
        <source>More Colours</source>
        <translation>Weitere Farben</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Theme colours</source>
        <translation>Designfarben</translation>
    </message>
    <message>
        <source>More colours…</source>
        <translation>Weitere Farben …</translation>
    </message>
    <message>
        <source>  Select an element first</source>
        <translation>  Wählen Sie zuerst ein Element aus</translation>
    </message>
    <message>
        <source>  Theme applied to all slides</source>
        <translation>  Design auf alle Folien angewendet</translation>
    </message>
    <message>
        <source>  Background set</source>
        <translation>  Hintergrund festgelegt</translation>
    </message>
    <message>
        <source>  Transition: %1</source>
        <translation>  Übergang: %1</translation>
    </message>
    <message>
        <source>PNG picture, 1920 × 1080 (*.png)</source>
        <translation>PNG-Bild, 1920 × 1080 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 3840 × 2160 (*.png)</source>
        <translation>PNG-Bild, 3840 × 2160 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 1280 × 720 (*.png)</source>
        <translation>PNG-Bild, 1280 × 720 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 960 × 540 (*.png)</source>
        <translation>PNG-Bild, 960 × 540 (*.png)</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>%1 - slide %2</source>
        <translation>%1 - Folie %2</translation>
    </message>
    <message>
        <source>Export slide as PNG</source>
        <translation>Folie als PNG exportieren</translation>
    </message>
    <message>
        <source>  Exported to %1</source>
        <translation>  Exportiert nach %1</translation>
    </message>
    <message>
        <source>  Printed</source>
        <translation>  Gedruckt</translation>
    </message>
    <message>
        <source>  Slide saved as %1</source>
        <translation>  Folie gespeichert als %1</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exporting page %1 of %2…</source>
        <translation>Seite %1 von %2 wird exportiert …</translation>
    </message>
    <message>
        <source>  Export cancelled</source>
        <translation>  Export abgebrochen</translation>
    </message>
    <message>
        <source>  Export failed: %1</source>
        <translation>  Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>Der Export ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>  Text added</source>
        <translation>  Text hinzugefügt</translation>
    </message>
    <message>
        <source>  Rectangle added</source>
        <translation>  Rechteck hinzugefügt</translation>
    </message>
    <message>
        <source>  Ellipse added</source>
        <translation>  Ellipse hinzugefügt</translation>
    </message>
    <message>
        <source>  Line added</source>
        <translation>  Linie hinzugefügt</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>  Picture added</source>
        <translation>  Bild hinzugefügt</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Open from / save to your Stowra</source>
        <translation>Aus Ihrem Stowra öffnen / darin speichern</translation>
    </message>
    <message>
        <source>Font (selected)</source>
        <translation>Schrift (Auswahl)</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Themes (all slides)</source>
        <translation>Designs (alle Folien)</translation>
    </message>
    <message>
        <source>Background (slide)</source>
        <translation>Hintergrund (Folie)</translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Übergänge</translation>
    </message>
    <message>
        <source>Transition: %1</source>
        <translation>Übergang: %1</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Bildschirmpräsentation</translation>
    </message>
    <message>
        <source>Start Slide Show</source>
        <translation>Bildschirmpräsentation starten</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Folie %1</translation>
    </message>
    <message>
        <source>  Slide copied</source>
        <translation>  Folie kopiert</translation>
    </message>
    <message>
        <source>  Slide cut</source>
        <translation>  Folie ausgeschnitten</translation>
    </message>
    <message>
        <source>  No slides to paste</source>
        <translation>  Keine Folien zum Einfügen</translation>
    </message>
    <message>
        <source>  The slides on the clipboard could not be read</source>
        <translation>  Die Folien in der Zwischenablage konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>  Text already has the theme colours</source>
        <translation>  Der Text hat bereits die Designfarben</translation>
    </message>
    <message>
        <source>  Theme colours applied to text</source>
        <translation>  Designfarben auf Text angewendet</translation>
    </message>
    <message>
        <source>New Slide from Layout</source>
        <translation>Neue Folie aus Layout</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Add a slide from a layout after the current one</source>
        <translation>Nach der aktuellen Folie eine Folie aus einem Layout hinzufügen</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>  The presentation is still being created; share it in a moment</source>
        <translation>  Die Präsentation wird noch erstellt; geben Sie sie gleich frei</translation>
    </message>
    <message>
        <source> — View only</source>
        <translation> — Nur Ansicht</translation>
    </message>
    <message>
        <source>“%1” was deleted elsewhere. Your edits are kept here.</source>
        <translation>„%1“ wurde anderswo gelöscht. Ihre Änderungen bleiben hier erhalten.</translation>
    </message>
    <message>
        <source>Save as new</source>
        <translation>Als neue speichern</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
    <message>
        <source>%1 also changed 1 element you changed</source>
        <translation>%1 hat auch 1 Element geändert, das Sie geändert haben</translation>
    </message>
    <message>
        <source>%1 also changed %2 elements you changed</source>
        <translation>%1 hat auch %2 Elemente geändert, die Sie geändert haben</translation>
    </message>
    <message>
        <source>Show theirs</source>
        <translation>Deren Fassung zeigen</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Export as PowerPoint</source>
        <translation>Als PowerPoint exportieren</translation>
    </message>
    <message>
        <source>PowerPoint presentation (*.pptx)</source>
        <translation>PowerPoint-Präsentation (*.pptx)</translation>
    </message>
    <message>
        <source>Export as OpenDocument</source>
        <translation>Als OpenDocument exportieren</translation>
    </message>
    <message>
        <source>OpenDocument presentation (*.odp)</source>
        <translation>OpenDocument-Präsentation (*.odp)</translation>
    </message>
    <message>
        <source>Import presentation</source>
        <translation>Präsentation importieren</translation>
    </message>
    <message>
        <source>Presentations (*.pptx *.odp)</source>
        <translation>Präsentationen (*.pptx *.odp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>  Couldn&apos;t import the presentation: %1</source>
        <translation>  Die Präsentation konnte nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>The presentation was not imported. %1</source>
        <translation>Die Präsentation wurde nicht importiert. %1</translation>
    </message>
    <message>
        <source>  An import is under way</source>
        <translation>  Ein Import läuft bereits</translation>
    </message>
    <message>
        <source>  Imported as “%1”; not opened, “%2” kept</source>
        <translation>  Als „%1“ importiert; nicht geöffnet, „%2“ bleibt offen</translation>
    </message>
    <message>
        <source>“%1” was deleted elsewhere.</source>
        <translation>„%1“ wurde anderswo gelöscht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NotesDock</name>
    <message>
        <source>Hide the speaker notes</source>
        <translation>Notizen ausblenden</translation>
    </message>
    <message>
        <source>Speaker Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>NotesPane</name>
    <message>
        <source>Click to add speaker notes</source>
        <translation>Klicken, um Notizen hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Open presentation</source>
        <translation>Präsentation öffnen</translation>
    </message>
    <message>
        <source>Type to filter by title</source>
        <translation>Tippen, um nach Titel zu filtern</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Präsentationen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Zuletzt gespeichert</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Für mich freigegeben</translation>
    </message>
</context>
<context>
    <name>PastedPictures</name>
    <message>
        <source>The picture is too large to paste</source>
        <translation>Das Bild ist zu groß zum Einfügen</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture cannot be read</source>
        <translation>Das Bild in der Zwischenablage kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The picture could not be kept in %1: %2</source>
        <translation>Das Bild konnte nicht in %1 abgelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a picture</source>
        <translation>%1 ist kein Bild</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PicturePlaceholder</name>
    <message>
        <source>Picture not shown: %1 is not on this computer, and its copy on the service cannot be had: %2</source>
        <translation>Bild nicht angezeigt: %1 ist nicht auf diesem Computer, und seine Kopie im Dienst ist nicht verfügbar: %2</translation>
    </message>
    <message>
        <source>Picture not shown: “%1” is not a file on this computer</source>
        <translation>Bild nicht angezeigt: „%1“ ist keine Datei auf diesem Computer</translation>
    </message>
    <message>
        <source>Picture file missing: %1</source>
        <translation>Bilddatei fehlt: %1</translation>
    </message>
    <message>
        <source>Picture not shown: %1 is not a picture that can be shown</source>
        <translation>Bild nicht angezeigt: %1 ist kein Bild, das angezeigt werden kann</translation>
    </message>
    <message>
        <source>Picture not shown yet: %1 is not on this computer, and its copy is being fetched from the service</source>
        <translation>Bild noch nicht angezeigt: %1 ist nicht auf diesem Computer, seine Kopie wird aus dem Dienst geladen</translation>
    </message>
    <message>
        <source>Not on the service, so other computers cannot show it: </source>
        <translation>Nicht im Dienst, daher können andere Computer es nicht anzeigen: </translation>
    </message>
</context>
<context>
    <name>PictureUploads</name>
    <message>
        <source>%1 is too large for the service: %2</source>
        <translation>%1 ist zu groß für den Dienst: %2</translation>
    </message>
    <message>
        <source>, at most </source>
        <translation>, höchstens </translation>
    </message>
    <message>
        <source>%1 is not a picture the service keeps (PNG, JPEG, GIF, BMP or WebP)</source>
        <translation>%1 ist kein Bild, das der Dienst aufbewahrt (PNG, JPEG, GIF, BMP oder WebP)</translation>
    </message>
    <message>
        <source>%1 does not fit in the account on the service%2</source>
        <translation>%1 passt nicht mehr in das Konto im Dienst%2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is too large to upload: %2, at most %3</source>
        <translation>%1 ist zu groß zum Hochladen: %2, höchstens %3</translation>
    </message>
    <message>
        <source>the service could not be asked for %1</source>
        <translation>der Dienst konnte nicht nach %1 gefragt werden</translation>
    </message>
    <message>
        <source>%1 changed or could not be read while it was saved</source>
        <translation>%1 hat sich beim Speichern geändert oder konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 was not uploaded%2</source>
        <translation>%1 wurde nicht hochgeladen%2</translation>
    </message>
    <message>
        <source>, but %1 not uploaded (%2)</source>
        <translation>, aber %1 nicht hochgeladen (%2)</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 Bild</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>; it goes up with the next save</source>
        <translation>; es wird beim nächsten Speichern hochgeladen</translation>
    </message>
    <message>
        <source>; they go up with the next save</source>
        <translation>; sie werden beim nächsten Speichern hochgeladen</translation>
    </message>
    <message>
        <source>; 1 of them goes up with the next save</source>
        <translation>; 1 davon wird beim nächsten Speichern hochgeladen</translation>
    </message>
    <message numerus="yes">
        <source>; %n of them go up with the next save</source>
        <translation>
            <numerusform>; %n davon wird beim nächsten Speichern hochgeladen</numerusform>
            <numerusform>; %n davon werden beim nächsten Speichern hochgeladen</numerusform>
        </translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>ein Bild</translation>
    </message>
    <message>
        <source>%1 is not on this computer</source>
        <translation>%1 ist nicht auf diesem Computer</translation>
    </message>
</context>
<context>
    <name>PresenceBadge</name>
    <message>
        <source>Also editing</source>
        <translation>Bearbeiten ebenfalls</translation>
    </message>
</context>
<context>
    <name>PresenterView</name>
    <message>
        <source>Presenter View</source>
        <translation>Referentenansicht</translation>
    </message>
    <message>
        <source>End of show</source>
        <translation>Ende der Präsentation</translation>
    </message>
    <message>
        <source>No notes for this slide</source>
        <translation>Keine Notizen zu dieser Folie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Swap Screens</source>
        <translation>Bildschirme tauschen</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Präsentation beenden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Folie %1 von %2</translation>
    </message>
    <message>
        <source>The audience sees a black screen</source>
        <translation>Das Publikum sieht einen schwarzen Bildschirm</translation>
    </message>
    <message>
        <source>The audience sees a white screen</source>
        <translation>Das Publikum sieht einen weißen Bildschirm</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>&lt;b&gt;User&lt;/b&gt;</source>
        <translation>&lt;b&gt;Benutzer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>ServiceImport</name>
    <message>
        <source>the service refused the sign-in; sign in again</source>
        <translation>der Dienst hat die Anmeldung abgelehnt; melden Sie sich erneut an</translation>
    </message>
    <message>
        <source>the service answered with status %1</source>
        <translation>der Dienst antwortete mit Status %1</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>der Dienst hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>der Dienst ist nicht erreichbar</translation>
    </message>
    <message>
        <source>  Importing… (pictures %1 of %2)</source>
        <translation>  Importieren … (Bild %1 von %2)</translation>
    </message>
    <message>
        <source>Another import is under way.</source>
        <translation>Ein anderer Import läuft bereits.</translation>
    </message>
    <message>
        <source>  Importing %1…</source>
        <translation>  %1 wird importiert …</translation>
    </message>
    <message>
        <source>A picture could not be put on the service: %1.</source>
        <translation>Ein Bild konnte nicht in den Dienst gestellt werden: %1.</translation>
    </message>
    <message>
        <source>%1 pictures could not be put on the service: %2.</source>
        <translation>%1 Bilder konnten nicht in den Dienst gestellt werden: %2.</translation>
    </message>
    <message>
        <source>1 picture not kept by the service: %1</source>
        <translation>1 Bild wird vom Dienst nicht aufbewahrt: %1</translation>
    </message>
    <message>
        <source>%1 pictures not kept by the service: %2</source>
        <translation>%1 Bilder werden vom Dienst nicht aufbewahrt: %2</translation>
    </message>
    <message>
        <source>  Importing… (creating the presentation)</source>
        <translation>  Importieren … (die Präsentation wird angelegt)</translation>
    </message>
    <message>
        <source>The presentation could not be created: %1.</source>
        <translation>Die Präsentation konnte nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <source>the service gave it no id</source>
        <translation>der Dienst hat ihr keine Kennung gegeben</translation>
    </message>
</context>
<context>
    <name>ShareClient</name>
    <message>
        <source>The service could not be reached.</source>
        <translation>Der Dienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The service refused the change (status %1).</source>
        <translation>Der Dienst hat die Änderung abgelehnt (Status %1).</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Can edit</source>
        <translation>Kann bearbeiten</translation>
    </message>
    <message>
        <source>Can view</source>
        <translation>Kann ansehen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Share “%1”</source>
        <translation>„%1“ freigeben</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Only the owner can change who this presentation is shared with.</source>
        <translation>Nur der Eigentümer kann ändern, für wen diese Präsentation freigegeben ist.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Type the e-mail address of the person to share with.</source>
        <translation>Geben Sie die E-Mail-Adresse der Person ein, für die Sie freigeben möchten.</translation>
    </message>
</context>
<context>
    <name>SlideCommands</name>
    <message>
        <source>  Slide added</source>
        <translation>  Folie hinzugefügt</translation>
    </message>
    <message>
        <source>  Duplicated</source>
        <translation>  Dupliziert</translation>
    </message>
    <message>
        <source>  Can&apos;t delete last slide</source>
        <translation>  Die letzte Folie kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>  Deleted</source>
        <translation>  Gelöscht</translation>
    </message>
    <message>
        <source>  Already first</source>
        <translation>  Bereits die erste</translation>
    </message>
    <message>
        <source>  Moved up</source>
        <translation>  Nach oben verschoben</translation>
    </message>
    <message>
        <source>  Already last</source>
        <translation>  Bereits die letzte</translation>
    </message>
    <message>
        <source>  Moved down</source>
        <translation>  Nach unten verschoben</translation>
    </message>
    <message>
        <source>  No slides to paste</source>
        <translation>  Keine Folien zum Einfügen</translation>
    </message>
    <message>
        <source>  Slide pasted</source>
        <translation>  Folie eingefügt</translation>
    </message>
    <message numerus="yes">
        <source>  %n slides pasted</source>
        <translation>
            <numerusform>  %n Folie eingefügt</numerusform>
            <numerusform>  %n Folien eingefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>  Slide moved</source>
        <translation>  Folie verschoben</translation>
    </message>
</context>
<context>
    <name>SlideLayouts</name>
    <message>
        <source>Click to add title</source>
        <translation>Titel durch Klicken hinzufügen</translation>
    </message>
    <message>
        <source>Click to add subtitle</source>
        <translation>Untertitel durch Klicken hinzufügen</translation>
    </message>
    <message>
        <source>Click to add text</source>
        <translation>Text durch Klicken hinzufügen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titelfolie</translation>
    </message>
    <message>
        <source>Title and Content</source>
        <translation>Titel und Inhalt</translation>
    </message>
    <message>
        <source>Two Content</source>
        <translation>Zwei Inhalte</translation>
    </message>
    <message>
        <source>Section Header</source>
        <translation>Abschnittsüberschrift</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>Ignore All</source>
        <translation>Alle ignorieren</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
</context>
<context>
    <name>StoredPictures</name>
    <message>
        <source>the service does not have it</source>
        <translation>der Dienst hat es nicht</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>der Dienst hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>der Dienst war nicht erreichbar</translation>
    </message>
    <message>
        <source>the service could not send it (status %1)</source>
        <translation>der Dienst konnte es nicht senden (Status %1)</translation>
    </message>
    <message>
        <source>what the service sent is not the picture</source>
        <translation>was der Dienst gesendet hat, ist nicht das Bild</translation>
    </message>
</context>
<context>
    <name>TextActions</name>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B)</source>
        <translation>Fett (Strg+B)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Kursiv (Strg+I)</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Underline (Ctrl+U)</source>
        <translation>Unterstrichen (Strg+U)</translation>
    </message>
    <message>
        <source>S</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Bullets (Ctrl+Shift+8)</source>
        <translation>Aufzählung (Strg+Umschalt+8)</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Numbering (Ctrl+Shift+7)</source>
        <translation>Nummerierung (Strg+Umschalt+7)</translation>
    </message>
    <message>
        <source>Decrease indent</source>
        <translation>Einzug verkleinern</translation>
    </message>
    <message>
        <source>Decrease indent (Shift+Tab)</source>
        <translation>Einzug verkleinern (Umschalt+Tab)</translation>
    </message>
    <message>
        <source>Increase indent</source>
        <translation>Einzug vergrößern</translation>
    </message>
    <message>
        <source>Increase indent (Tab)</source>
        <translation>Einzug vergrößern (Tab)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Align left (Ctrl+L)</source>
        <translation>Linksbündig (Strg+L)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Center (Ctrl+E)</source>
        <translation>Zentriert (Strg+E)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Align right (Ctrl+R)</source>
        <translation>Rechtsbündig (Strg+R)</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Justify (Ctrl+J)</source>
        <translation>Blocksatz (Strg+J)</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Shrink text on overflow</source>
        <translation>Text bei Überlauf verkleinern</translation>
    </message>
</context>
<context>
    <name>TitleEditor</name>
    <message>
        <source>Presentation title</source>
        <translation>Präsentationstitel</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>None</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>No transition</source>
        <translation>Kein Übergang</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Verblassen</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Wischen</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Couldn&apos;t check for updates right now.</source>
        <translation>Die Suche nach Updates ist gerade nicht möglich.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version (v%1).</source>
        <translation>Sie verwenden die neueste Version (v%1).</translation>
    </message>
    <message>
        <source>Update available: v%1 (you have v%2).

Download now?</source>
        <translation>Update verfügbar: v%1 (Sie haben v%2).

Jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the download right now.</source>
        <translation>Der Download kann gerade nicht gestartet werden.</translation>
    </message>
</context>
</TS>
