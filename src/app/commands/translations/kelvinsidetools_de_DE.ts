<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvFeedBackWidgetClass</name>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="43"/>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="47"/>
        <source>Your feedback is very important for us to improve Kelvari.</source>
        <translation>Ihr Feedback ist uns sehr wichtig, um Kelvari zu verbessern.</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="61"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvImageOptionJPEGClass</name>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="66"/>
        <source>JPEG Image Option</source>
        <translation>JPEG-Bildoptionen</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="71"/>
        <source>Quality setting</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="83"/>
        <source>Low/Small</source>
        <translation>Niedrig/Klein</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="86"/>
        <source>High/Large</source>
        <translation>Hoch/Groß</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="89"/>
        <source>Calculate file size</source>
        <translation>Dateigröße berechnen</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="100"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="104"/>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="109"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="111"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolImageSizeWidgetClass</name>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="57"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="136"/>
        <source>Bicubic</source>
        <translation>Bikubisch</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="68"/>
        <source>Image Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="73"/>
        <source>Pixel Dimensions</source>
        <translation>Pixelmaße</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="78"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="80"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="259"/>
        <source>Px</source>
        <translation>Px</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="82"/>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="84"/>
        <source>Percents</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="88"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="117"/>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="94"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="122"/>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="100"/>
        <source>Document Size</source>
        <translation>Dokumentgröße</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="102"/>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="103"/>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="104"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="105"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="112"/>
        <source>pixels/inch</source>
        <translation>Pixel/Zoll</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="113"/>
        <source>pixels/cm</source>
        <translation>Pixel/cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="127"/>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="134"/>
        <source>Nearest</source>
        <translation>Nächster Nachbar</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="135"/>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="137"/>
        <source>Catmull-Rom</source>
        <translation>Catmull-Rom</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="138"/>
        <source>Lanczos3</source>
        <translation>Lanczos3</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="139"/>
        <source>Lanczos4</source>
        <translation>Lanczos4</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="142"/>
        <source>Resampling Algorithm:</source>
        <translation>Neuberechnungsverfahren:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="147"/>
        <source>Constrain Proportions</source>
        <translation>Proportionen beibehalten</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="152"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="154"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="429"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="437"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="430"/>
        <source>Width should be 4 to %1 pixels, height should be 4 to %2 pixels</source>
        <translation>Die Breite muss 4 bis %1 Pixel betragen, die Höhe 4 bis %2 Pixel</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="438"/>
        <source>Resizing to more than %1 pixels is not supported!</source>
        <translation>Eine Größe von mehr als %1 Pixeln wird nicht unterstützt!</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolNew</name>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="74"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="74"/>
        <source>This document has been modified. Save it?</source>
        <translation>Dieses Dokument wurde geändert. Speichern?</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="106"/>
        <source>layer</source>
        <translation>Ebene</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolNewWidgetClass</name>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="102"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="107"/>
        <source>A number between %1 and %2 is required. Closest value inserted.</source>
        <translation>Eine Zahl zwischen %1 und %2 ist erforderlich. Der nächstliegende Wert wurde eingesetzt.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="109"/>
        <source>An interger between %1 and %2 is required. Closest value inserted.</source>
        <translation>Eine ganze Zahl zwischen %1 und %2 ist erforderlich. Der nächstliegende Wert wurde eingesetzt.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="130"/>
        <source>New Image</source>
        <translation>Neues Bild</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="134"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="137"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="139"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="145"/>
        <source>Canvas Setting</source>
        <translation>Leinwand-Einstellungen</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="148"/>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="149"/>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="150"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="151"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="159"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="432"/>
        <source>pixels/inch</source>
        <translation>Pixel/Zoll</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="160"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="434"/>
        <source>pixels/cm</source>
        <translation>Pixel/cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="163"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="164"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="441"/>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="168"/>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="170"/>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="173"/>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="176"/>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="179"/>
        <source>Background Contents:</source>
        <translation>Hintergrundinhalt:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="183"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="185"/>
        <source>Preset:</source>
        <translation>Vorgabe:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="238"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="244"/>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="239"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="245"/>
        <source>Parsing error for file %1</source>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="254"/>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSave</name>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="94"/>
        <source>Kelvari Document</source>
        <translation>Kelvari-Dokument</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="118"/>
        <source>Untitled Document</source>
        <translation>Unbenanntes Dokument</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="153"/>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="186"/>
        <source>Compression Option</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="186"/>
        <source>Compress this tiff image using LZW (lossless compression method) ? </source>
        <translation>Dieses TIFF-Bild mit LZW (verlustfreie Komprimierung) komprimieren?</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="237"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="237"/>
        <source>Failed to save %1, please check the folder and the free disk space.</source>
        <translation>%1 konnte nicht gespeichert werden. Bitte überprüfen Sie den Ordner und den freien Speicherplatz.</translation>
    </message>
    <message>
        <source>%1 was damaged and incomplete when it was opened: this document holds only the part that could be read. Replace the file with it?</source>
        <translation>%1 war beim Öffnen beschädigt und unvollständig: Dieses Dokument enthält nur den Teil, der gelesen werden konnte. Die Datei damit ersetzen?</translation>
    </message>
    <message>
        <source>Damaged Picture</source>
        <translation>Beschädigtes Bild</translation>
    </message>
    <message>
        <source>%1 was not saved: the name has no file type. Please end it with a type such as .jpg or .kvd, or choose a type in the save dialog.</source>
        <translation>%1 wurde nicht gespeichert: Der Name hat keinen Dateityp. Bitte beenden Sie ihn mit einem Typ wie .jpg oder .kvd oder wählen Sie einen Typ im Speichern-Dialog.</translation>
    </message>
    <message>
        <source>%1 was not saved: Kelvari cannot write files of the type &quot;%2&quot;. Please choose a type in the save dialog.</source>
        <translation>%1 wurde nicht gespeichert: Kelvari kann keine Dateien vom Typ „%2“ schreiben. Bitte wählen Sie einen Typ im Speichern-Dialog.</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSaveAsPdf</name>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="45"/>
        <source>Save as a PostScript Document</source>
        <translation>Als PostScript-Dokument speichern</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="45"/>
        <source>Save as a PDF Document</source>
        <translation>Als PDF-Dokument speichern</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>PostScript Document</source>
        <translation>PostScript-Dokument</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="52"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="52"/>
        <source>Cannot write the file %1.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSelectionFeather</name>
    <message>
        <location filename="../KelvInsideToolSelectionFeather.cpp" line="18"/>
        <source>Feathering Radius</source>
        <translation>Weiche Kante</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSelectionFeather.cpp" line="18"/>
        <source>Please input the radius:</source>
        <translation>Radius eingeben:</translation>
    </message>
</context>
<context>
    <name>KelvInsideTools</name>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="26"/>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="67"/>
        <location filename="../KelvInsideToolPaste.cpp" line="77"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="39"/>
        <source>Text layer not supported. Please choose an image layer on the layer manager.</source>
        <translation>Textebenen werden nicht unterstützt. Bitte wählen Sie im Ebenenbedienfeld eine Bildebene.</translation>
    </message>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="48"/>
        <source>You have to make a selection before this operation.</source>
        <translation>Für diesen Vorgang muss zuerst eine Auswahl erstellt werden.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="55"/>
        <source>Open an image as a new layer</source>
        <translation>Bild als neue Ebene öffnen</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="68"/>
        <source>Failed to load </source>
        <translation>Laden fehlgeschlagen: </translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="70"/>
        <source>, unknown image format, please check it.</source>
        <translation>, unbekanntes Bildformat, bitte überprüfen.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolPaste.cpp" line="78"/>
        <source>The picture on the clipboard is too large: at most %1 x %2 pixels and %3 pixels in all can be pasted.</source>
        <translation>Das Bild in der Zwischenablage ist zu groß: Es können höchstens %1 x %2 Pixel und insgesamt %3 Pixel eingefügt werden.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolPaste.cpp" line="94"/>
        <source>layer</source>
        <translation>Ebene</translation>
    </message>
</context>
<context>
    <name>KelvInsidetoolFeedback</name>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="69"/>
        <source>Failed to connect to network, please check your network connection</source>
        <translation>Keine Verbindung zum Netzwerk. Bitte überprüfen Sie Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="71"/>
        <source>Thank you</source>
        <translation>Vielen Dank</translation>
    </message>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="71"/>
        <source>Your feedback has been submitted to our database. Thank you!</source>
        <translation>Ihr Feedback wurde übermittelt. Vielen Dank!</translation>
    </message>
</context>
</TS>
