<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvQuickSelectCut</name>
    <message>
        <source>Marking..</source>
        <translation>Markieren...</translation>
    </message>
    <message>
        <source>Please mark foreground objects.</source>
        <translation>Bitte markieren Sie die Objekte im Vordergrund.</translation>
    </message>
    <message>
        <source>Please mark background regions.</source>
        <translation>Bitte markieren Sie die Hintergrundbereiche.</translation>
    </message>
    <message>
        <source>Mark done</source>
        <translation>Markieren abgeschlossen</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectMatting</name>
    <message>
        <source>Alpha Extracting ..</source>
        <translation>Alpha wird extrahiert...</translation>
    </message>
    <message>
        <source>Alpha Extract done ..</source>
        <translation>Alpha-Extraktion abgeschlossen</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectRegions</name>
    <message>
        <source>Initializing ..</source>
        <translation>Wird initialisiert...</translation>
    </message>
    <message>
        <source>Initialize done.</source>
        <translation>Initialisierung abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygon</name>
    <message>
        <source>Alt+Z to delete/recover latest point, double click to close the path</source>
        <translation>Alt+Z löscht den letzten Punkt oder stellt ihn wieder her, Doppelklick schließt den Pfad</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygonWidgetClass</name>
    <message>
        <source>Polygon Lasso Window</source>
        <translation>Polygon-Lasso-Fenster</translation>
    </message>
    <message>
        <source>Control Points:</source>
        <translation>Kontrollpunkte:</translation>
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
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>KelvToolMagicSelectWidgetClass</name>
    <message>
        <source>KelvToolMagicSelectWidget</source>
        <translation>KelvToolMagicSelectWidget</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelect</name>
    <message>
        <source>This tool is to make quick selection</source>
        <translation>Dieses Werkzeug erstellt schnell eine Auswahl</translation>
    </message>
    <message>
        <source>The background cannot be deleted from a layer of this pixel format; the layer was left unchanged.</source>
        <translation>Der Hintergrund kann aus einer Ebene dieses Pixelformats nicht gelöscht werden; die Ebene bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelectWidget</name>
    <message>
        <source>Extract Tool</source>
        <translation>Extrahieren</translation>
    </message>
    <message>
        <source>Step1:Mark Fore/Background</source>
        <translation>Schritt 1: Vorder-/Hintergrund markieren</translation>
    </message>
    <message>
        <source>Mark Foreground</source>
        <translation>Vordergrund markieren</translation>
    </message>
    <message>
        <source>Mark Background</source>
        <translation>Hintergrund markieren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Step2:Modify Boundary</source>
        <translation>Schritt 2: Rand anpassen</translation>
    </message>
    <message>
        <source>Mark Boundary</source>
        <translation>Rand markieren</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>Markierungen löschen</translation>
    </message>
    <message>
        <source>Alpha Extract</source>
        <translation>Alpha extrahieren</translation>
    </message>
    <message>
        <source>Pen settings</source>
        <translation>Stifteinstellungen</translation>
    </message>
    <message>
        <source>Mark Radius: </source>
        <translation>Markierungsradius: </translation>
    </message>
    <message>
        <source>Sensitivity: </source>
        <translation>Empfindlichkeit: </translation>
    </message>
    <message>
        <source>View Settings</source>
        <translation>Ansichtseinstellungen</translation>
    </message>
    <message>
        <source>Show User Marks</source>
        <translation>Markierungen anzeigen</translation>
    </message>
    <message>
        <source>View Image</source>
        <translation>Bild anzeigen</translation>
    </message>
    <message>
        <source>View Matte</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>View Alpha</source>
        <translation>Alpha anzeigen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Doing ...</source>
        <translation>Wird ausgeführt...</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Wird initialisiert...</translation>
    </message>
</context>
<context>
    <name>KelvToolRectangularMarqueeWidgetClass</name>
    <message>
        <source>KelvToolRectangularMarqueeWidget</source>
        <translation>KelvToolRectangularMarqueeWidget</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionColorRangeWidgetClass</name>
    <message>
        <source>Color Range</source>
        <translation>Farbbereich</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbpipette</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>Toleranz:</translation>
    </message>
    <message>
        <source>Quick View:</source>
        <translation>Schnellansicht:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionWidgetClass</name>
    <message>
        <source>KelvToolSelectionWidget</source>
        <translation>KelvToolSelectionWidget</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Substract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Schnittmenge</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Weiche Kante:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
</context>
</TS>
