<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvActionManager</name>
    <message>
        <source>Critical Error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Parsing error for file %1</source>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
</context>
<context>
    <name>KelvContext</name>
    <message>
        <source>Untitled Document</source>
        <translation>Unbenanntes Dokument</translation>
    </message>
</context>
<context>
    <name>KelvFilterPresetsWidget</name>
    <message>
        <source>Presets&gt;&gt;&gt;</source>
        <translation>Vorgaben&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Save current parameters.</source>
        <translation>Aktuelle Parameter speichern.</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please select a preset to delete.</source>
        <translation>Bitte eine Vorgabe zum Löschen auswählen.</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Do you really want to delete the preset: </source>
        <translation>Soll diese Vorgabe wirklich gelöscht werden: </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to delete preset: </source>
        <translation>Vorgabe konnte nicht gelöscht werden: </translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Presets</source>
        <translation>&lt;&lt;&lt;Vorgaben</translation>
    </message>
    <message>
        <source>Failed to rename preset to: </source>
        <translation>Vorgabe konnte nicht umbenannt werden in: </translation>
    </message>
</context>
<context>
    <name>KelvGLTexture</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Nicht genügend Speicher!</translation>
    </message>
</context>
<context>
    <name>KelvHistory</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>System is undoing, please wait!</source>
        <translation>Der Schritt wird gerade rückgängig gemacht, bitte warten!</translation>
    </message>
</context>
<context>
    <name>KelvInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvLayerBase</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Sprenkeln</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Dunklere Farbe</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Negativ multiplizieren</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Hellere Farbe</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Ineinanderkopieren</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Hart mischen</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminanz</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskCreateOrRemoveMemo</name>
    <message>
        <source>Create Mask</source>
        <translation>Maske erstellen</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskFullMemo</name>
    <message>
        <source>Mask Change</source>
        <translation>Maske ändern</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskInvertMemo</name>
    <message>
        <source>Invert Mask</source>
        <translation>Maske umkehren</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskMemo</name>
    <message>
        <source>Mask Change</source>
        <translation>Maske ändern</translation>
    </message>
</context>
<context>
    <name>KelvLayerModifyMemo</name>
    <message>
        <source>Layer Change</source>
        <translation>Ebene ändern</translation>
    </message>
</context>
<context>
    <name>KelvMemoCanvasAndLayersChange</name>
    <message>
        <source>Canvas Change</source>
        <translation>Arbeitsfläche ändern</translation>
    </message>
</context>
<context>
    <name>KelvMemoLayerListChange</name>
    <message>
        <source>Layer List Change</source>
        <translation>Ebenenliste ändern</translation>
    </message>
</context>
<context>
    <name>KelvMemoLoaderThread</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The undo step could not be read back from its swap file.</source>
        <translation>Der Rückgängig-Schritt konnte nicht aus seiner Auslagerungsdatei gelesen werden.</translation>
    </message>
</context>
<context>
    <name>KelvMemory</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>Nicht genügend Speicher!</translation>
    </message>
</context>
<context>
    <name>KelvPictureReader</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The picture is too large to open: %1 x %2 pixels.</source>
        <translation>Das Bild ist zu groß zum Öffnen: %1 x %2 Pixel.</translation>
    </message>
    <message>
        <source>%1 is damaged and incomplete. The part of the picture that could be read is opened; the rest is missing.</source>
        <translation>%1 ist beschädigt und unvollständig. Der Teil des Bildes, der gelesen werden konnte, wurde geöffnet; der Rest fehlt.</translation>
    </message>
    <message>
        <source>Damaged Picture</source>
        <translation>Beschädigtes Bild</translation>
    </message>
</context>
<context>
    <name>KelvParamMemo</name>
    <message>
        <source>Apply Filter:</source>
        <translation>Filter anwenden: </translation>
    </message>
</context>
<context>
    <name>KelvPixelateTextLayerWidget</name>
    <message>
        <source>Text Pixelation</source>
        <translation>Text rastern</translation>
    </message>
    <message>
        <source>Pixelation Options</source>
        <translation>Rasteroptionen</translation>
    </message>
    <message>
        <source>Expand the text layer(in pixels)</source>
        <translation>Textebene erweitern (in Pixeln)</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Expand to whole canvas</source>
        <translation>Auf ganze Arbeitsfläche erweitern</translation>
    </message>
    <message>
        <source>Confirm to pixelate</source>
        <translation>Rastern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvReadImageResizeWidgetClass</name>
    <message>
        <source>Resize Image</source>
        <translation>Bildgröße ändern</translation>
    </message>
    <message>
        <source>The image exceeds the  maximum size your system supports.</source>
        <translation>Das Bild ist größer, als Ihr System verarbeiten kann.</translation>
    </message>
    <message>
        <source>Please resize it before editing. This will not affect the
original image.</source>
        <translation>Bitte vor dem Bearbeiten verkleinern. Das
Originalbild bleibt unverändert.</translation>
    </message>
    <message>
        <source>Resize to</source>
        <translation>Neue Größe</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvSelectionMemo</name>
    <message>
        <source>Selection Operation</source>
        <translation>Auswahlvorgang</translation>
    </message>
</context>
<context>
    <name>KelvSparseModifyMemo</name>
    <message>
        <source>Painting Operation</source>
        <translation>Malvorgang</translation>
    </message>
</context>
<context>
    <name>KelvToolBase</name>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Dieses Werkzeug unterstützt keine Textebenen. Bitte im Ebenenbedienfeld eine Bildebene wählen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support layer mask.</source>
        <translation>Dieses Werkzeug unterstützt keine Ebenenmasken.</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support selection mask.</source>
        <translation>Dieses Werkzeug unterstützt keine Auswahlmasken.</translation>
    </message>
    <message>
        <source>Apply: </source>
        <translation>Angewendet: </translation>
    </message>
    <message>
        <source>, used </source>
        <translation>, Dauer: </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to load preset: </source>
        <translation>Vorgabe konnte nicht geladen werden: </translation>
    </message>
    <message>
        <source>Default Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>Set Preset Name</source>
        <translation>Vorgabenname festlegen</translation>
    </message>
    <message>
        <source>Please input the name for this preset.It will override other preset, if the name is same as the other&apos;s.</source>
        <translation>Bitte einen Namen für diese Vorgabe eingeben. Eine Vorgabe gleichen Namens wird ersetzt.</translation>
    </message>
    <message>
        <source>Invalid preset name: </source>
        <translation>Ungültiger Vorgabenname: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists, overwrite it?</source>
        <translation>„%1“ ist bereits vorhanden. Überschreiben?</translation>
    </message>
    <message>
        <source>Failed to save preset: </source>
        <translation>Vorgabe konnte nicht gespeichert werden: </translation>
    </message>
</context>
<context>
    <name>KelvToolBlockDivided</name>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>Dieses Werkzeug unterstützt keine Textebenen!</translation>
    </message>
    <message>
        <source>Applying:</source>
        <translation>Wird angewendet: </translation>
    </message>
</context>
<context>
    <name>KelvToolDefogBase</name>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Dieses Werkzeug unterstützt keine Textebenen. Bitte im Ebenenbedienfeld eine Bildebene wählen.</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlurBased</name>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>Dieses Werkzeug unterstützt keine Textebenen!</translation>
    </message>
</context>
<context>
    <name>KelvToolSingleChannelFilter</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Current layer doesn&apos;t have a mask!</source>
        <translation>Die aktuelle Ebene hat keine Maske!</translation>
    </message>
</context>
<context>
    <name>KelvToolUtil</name>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
</context>
</TS>
