<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvAboutWidget</name>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="106"/>
        <source>Kelvari is made by Norvast Technology Co., Ltd.</source>
        <translation>Kelvari wird von Norvast Technology Co., Ltd. entwickelt.</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="107"/>
        <source>Copyright (C) Norvast Technology Co., Ltd. All rights reserved.</source>
        <translation>Copyright (C) Norvast Technology Co., Ltd. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="114"/>
        <source>Product version:</source>
        <translation>Produktversion:</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionLogoWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="16"/>
        <source>Attach a Logo</source>
        <translation>Logo anfügen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="22"/>
        <source>Choose an image file:</source>
        <translation>Bilddatei wählen:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="27"/>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="44"/>
        <source>Open an image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="50"/>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="62"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="51"/>
        <source>Fail to load </source>
        <translation>Laden fehlgeschlagen: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="51"/>
        <source>, unknown image format, please check it.</source>
        <translation>, unbekanntes Bildformat, bitte überprüfen.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="62"/>
        <source>Please select an image as logo.</source>
        <translation>Bitte wählen Sie ein Bild als Logo.</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionPlacementWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="48"/>
        <source>Horizontal Position</source>
        <translation>Horizontale Position</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="51"/>
        <source>Right aligned</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="52"/>
        <source>Left aligned</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="53"/>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="66"/>
        <source>Center aligned</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="61"/>
        <source>Vertical Position</source>
        <translation>Vertikale Position</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="63"/>
        <source>Bottom aligned</source>
        <translation>Unten ausgerichtet</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="65"/>
        <source>Top aligned</source>
        <translation>Oben ausgerichtet</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="86"/>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="107"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="108"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionResizeWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="14"/>
        <source>Change the image sizes</source>
        <translation>Bildgrößen ändern</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="19"/>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="26"/>
        <source>Fixed Scale Percent</source>
        <translation>Fester Prozentsatz</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="27"/>
        <source>Fixed Longer Edge by Pixel</source>
        <translation>Feste längere Seite in Pixeln</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="28"/>
        <source>Fixed Shorter Edge by Pixel</source>
        <translation>Feste kürzere Seite in Pixeln</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="30"/>
        <source>Fixed Width by Pixel:</source>
        <translation>Feste Breite in Pixeln:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="31"/>
        <source>Fixed Height by Pixel:</source>
        <translation>Feste Höhe in Pixeln:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="33"/>
        <source>Fixed Width and Height by Pixel:</source>
        <translation>Feste Breite und Höhe in Pixeln:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="37"/>
        <source>Fixed Width and Height by Scale:</source>
        <translation>Feste Breite und Höhe in Prozent:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="50"/>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="52"/>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="73"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="75"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionTextWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="29"/>
        <source>Add text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="35"/>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="40"/>
        <source>Input your text here!</source>
        <translation>Geben Sie hier Ihren Text ein!</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="72"/>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="77"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="78"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="79"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="84"/>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="96"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="55"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Width by Pixel</source>
        <translation>Feste Breite in Pixeln</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="55"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Height by Pixel</source>
        <translation>Feste Höhe in Pixeln</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="56"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Longer Edge</source>
        <translation>Feste längere Seite</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="56"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Shorter Edge</source>
        <translation>Feste kürzere Seite</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="57"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Scale</source>
        <translation>Fester Maßstab</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="57"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Both by Pixel</source>
        <translation>Beide Seiten fest in Pixeln</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="58"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="167"/>
        <source>Fixed Both by Scale</source>
        <translation>Beide Seiten fest in Prozent</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="72"/>
        <source>Set Actions</source>
        <translation>Aktionen festlegen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="93"/>
        <source>Step 2: Double click the action tree item to add actions.</source>
        <translation>Schritt 2: Doppelklicken Sie auf einen Eintrag der Aktionsliste, um Aktionen hinzuzufügen.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="97"/>
        <source>Doubleclick to add actions</source>
        <translation>Doppelklicken, um Aktionen hinzuzufügen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="107"/>
        <source>Selected Actions</source>
        <translation>Gewählte Aktionen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="115"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="138"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="116"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="117"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="126"/>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="134"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="137"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="582"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="141"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="142"/>
        <source>Load From File</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="150"/>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="151"/>
        <source>Beautify</source>
        <translation>Verschönern</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="152"/>
        <source>Color Effects</source>
        <translation>Farbeffekte</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="153"/>
        <source>Blur Sharpen and Noise</source>
        <translation>Weichzeichnen, Schärfen und Rauschen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="154"/>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="155"/>
        <source>Distortion</source>
        <translation>Verzerrung</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="160"/>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="361"/>
        <source>CCW 90 Degrees</source>
        <translation>90° gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="362"/>
        <source>CW 90 Degrees</source>
        <translation>90° im Uhrzeigersinn</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="363"/>
        <source>180 Degrees</source>
        <translation>180°</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="364"/>
        <source>Horizontal Flip</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="162"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="365"/>
        <source>Vertical Flip</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="164"/>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="169"/>
        <source>Add a Logo</source>
        <translation>Logo hinzufügen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="170"/>
        <source>Image Logo</source>
        <translation>Bildlogo</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="171"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="172"/>
        <source>Add a Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="181"/>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="181"/>
        <source>Parsing error for file %1</source>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="294"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="578"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="589"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="598"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="623"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="646"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="307"/>
        <source>You have to add at least one image before adding actions.</source>
        <translation>Fügen Sie mindestens ein Bild hinzu, bevor Sie Aktionen hinzufügen.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="371"/>
        <source>Rotate:</source>
        <translation>Drehen:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="388"/>
        <source>Resize to percent :</source>
        <translation>Größe ändern auf Prozent: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="391"/>
        <source>Resize longer edge to :</source>
        <translation>Längere Seite ändern auf: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="391"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="394"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="397"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="400"/>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="394"/>
        <source>Resize shorter edge to :</source>
        <translation>Kürzere Seite ändern auf: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="397"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="406"/>
        <source>Resize to width :</source>
        <translation>Breite ändern auf: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="400"/>
        <source>Resize to height :</source>
        <translation>Höhe ändern auf: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <source> pixel, height </source>
        <translation> Pixel, Höhe </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <source> pixel</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="406"/>
        <source> %, height </source>
        <translation> %, Höhe </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="424"/>
        <source>Add a logo</source>
        <translation>Logo hinzufügen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="438"/>
        <source>Add a text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="557"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="566"/>
        <source>Please at least choose one picture.</source>
        <translation>Bitte wählen Sie mindestens ein Bild.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="569"/>
        <source>Choose a Kelvari batch action file (*.kba)</source>
        <translation>Kelvari-Stapelaktionsdatei wählen (*.kba)</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="578"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="598"/>
        <source>No any action.</source>
        <translation>Keine Aktion vorhanden.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="583"/>
        <source>Input or select the name to identify this action preset</source>
        <translation>Namen für diese Aktionsvorgabe eingeben oder wählen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="589"/>
        <source>A preset name holds only letters, digits, blanks and hyphens.</source>
        <translation>Ein Vorgabename darf nur Buchstaben, Ziffern, Leerzeichen und Bindestriche enthalten.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="601"/>
        <source>Save as .kba file</source>
        <translation>Als .kba-Datei speichern</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="615"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="637"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="616"/>
        <source>&apos; is already used, do you want to override it?</source>
        <translation>&apos; wird bereits verwendet. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="623"/>
        <source>Failed to save: </source>
        <translation>Speichern fehlgeschlagen: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="638"/>
        <source>Delete this action preset: </source>
        <translation>Diese Aktionsvorgabe löschen: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="646"/>
        <source>Failed to delete: </source>
        <translation>Löschen fehlgeschlagen: </translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; is damaged or empty: it holds no action that could be read. The selected actions stay as they were.</source>
        <translation>Die Aktionsvorgabe „%1“ ist beschädigt oder leer: Sie enthält keine lesbare Aktion. Die gewählten Aktionen bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; is damaged. Only the actions before the damage could be loaded.</source>
        <translation>Die Aktionsvorgabe „%1“ ist beschädigt. Nur die Aktionen vor der beschädigten Stelle konnten geladen werden.</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; could not be read: it is damaged or was saved by a newer version of Kelvari. The selected actions stay as they were.</source>
        <translation>Die Aktionsvorgabe „%1“ konnte nicht gelesen werden: Sie ist beschädigt oder wurde mit einer neueren Version von Kelvari gespeichert. Die gewählten Aktionen bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; could not be opened: it is gone or may not be read. The selected actions stay as they were.</source>
        <translation>Die Aktionsvorgabe „%1“ konnte nicht geöffnet werden: Sie ist nicht mehr da oder darf nicht gelesen werden. Die gewählten Aktionen bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Kelvari Batch Actions</source>
        <translation>Kelvari-Stapelaktionen</translation>
    </message>
</context>
<context>
    <name>KelvBatchControl</name>
    <message>
        <location filename="../batch/KelvBatchControl.cpp" line="260"/>
        <source>Tool not found: </source>
        <translation>Werkzeug nicht gefunden: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchControl.cpp" line="265"/>
        <location filename="../batch/KelvBatchControl.cpp" line="322"/>
        <source>Apply:</source>
        <translation>Anwenden:</translation>
    </message>
</context>
<context>
    <name>KelvBatchDialog</name>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="46"/>
        <source>Batch Processing</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="69"/>
        <source> Step 1: Select Images </source>
        <translation> Schritt 1: Bilder wählen </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="70"/>
        <source> Step 2: Add Actions </source>
        <translation> Schritt 2: Aktionen hinzufügen </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="71"/>
        <source> Step 3: Set Output </source>
        <translation> Schritt 3: Ausgabe festlegen </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="81"/>
        <source>&lt;&lt;Back</source>
        <translation>&lt;&lt;Zurück</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="82"/>
        <source>Next&gt;&gt;</source>
        <translation>Weiter&gt;&gt;</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="83"/>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="84"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="183"/>
        <source>No Action Selected</source>
        <translation>Keine Aktion gewählt</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="184"/>
        <source>You haven&apos;t selected any actions, do you want to continue? Batch without any actions can only be used to convert the format, change filename, or change image quality. Press Ok to continue.</source>
        <translation>Sie haben keine Aktionen gewählt. Möchten Sie fortfahren? Ohne Aktionen kann die Stapelverarbeitung nur das Format umwandeln, Dateinamen ändern oder die Bildqualität ändern. Klicken Sie auf OK, um fortzufahren.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="194"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="194"/>
        <source>No Image Selected</source>
        <translation>Kein Bild gewählt</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="225"/>
        <location filename="../batch/KelvBatchDialog.cpp" line="292"/>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="269"/>
        <source>Affected </source>
        <translation>Bearbeitet: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="269"/>
        <source> images, used </source>
        <translation> Bilder, Dauer: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="270"/>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="271"/>
        <source>Read/Write uses: %1 ms, processing uses: %2 ms</source>
        <translation>Lesen/Schreiben: %1 ms, Verarbeitung: %2 ms</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="274"/>
        <source>Not processed: </source>
        <translation>Nicht verarbeitet: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="296"/>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Damaged and incomplete, processed as far as they could be read: </source>
        <translation>Beschädigt und unvollständig, verarbeitet, soweit lesbar: </translation>
    </message>
</context>
<context>
    <name>KelvBatchImageStep</name>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="123"/>
        <source>Loading:</source>
        <translation>Wird geladen:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="127"/>
        <source>Loaded:</source>
        <translation>Geladen:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="130"/>
        <source>Not saved:</source>
        <translation>Nicht gespeichert:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="148"/>
        <source>Saved:</source>
        <translation>Gespeichert:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="148"/>
        <source>Failed to save:</source>
        <translation>Speichern fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Damaged and incomplete, processed as far as it could be read:</source>
        <translation>Beschädigt und unvollständig, verarbeitet, soweit lesbar:</translation>
    </message>
</context>
<context>
    <name>KelvBatchInfoWidget</name>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="19"/>
        <source>Batch Output</source>
        <translation>Stapelausgabe</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="25"/>
        <source>Feedback Information</source>
        <translation>Rückmeldungen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="39"/>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="42"/>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="68"/>
        <source>Exit Batch Mode</source>
        <translation>Stapelmodus beenden</translation>
    </message>
</context>
<context>
    <name>KelvBatchInputWidget</name>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="25"/>
        <source>Select Input Images</source>
        <translation>Eingabebilder wählen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="31"/>
        <source>Step 1: Select image files, the first picture will be shown on canvas.</source>
        <translation>Schritt 1: Bilddateien wählen; das erste Bild wird auf der Arbeitsfläche angezeigt.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="38"/>
        <source>Add Image Files</source>
        <translation>Bilddateien hinzufügen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="39"/>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="115"/>
        <source>Add a Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="40"/>
        <source>Remove Selected</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="41"/>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="110"/>
        <source>Add Images</source>
        <translation>Bilder hinzufügen</translation>
    </message>
</context>
<context>
    <name>KelvBatchOutputWidget</name>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="37"/>
        <source>Set Where to Output</source>
        <translation>Ausgabeort festlegen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="48"/>
        <source>Step 3: Set the output rules.</source>
        <translation>Schritt 3: Ausgaberegeln festlegen.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="50"/>
        <source>Output in the same folder</source>
        <translation>Im selben Ordner ausgeben</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="55"/>
        <source>Add prefix to the filename</source>
        <translation>Präfix zum Dateinamen hinzufügen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="58"/>
        <source>Add suffix to the filename</source>
        <translation>Suffix zum Dateinamen hinzufügen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="74"/>
        <source>Output to a different folder</source>
        <translation>In einen anderen Ordner ausgeben</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="82"/>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="89"/>
        <source>Format and Quality</source>
        <translation>Format und Qualität</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="91"/>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="99"/>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="187"/>
        <source>Output to a folder without changing names</source>
        <translation>In einen Ordner ausgeben, ohne Namen zu ändern</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="206"/>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="222"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="206"/>
        <source>You have checked to output processed images to another folder, but you haven&apos;t chosen the folder. Please click the [Browse] button in step 3 to set it.</source>
        <translation>Sie haben die Ausgabe in einen anderen Ordner gewählt, aber keinen Ordner angegeben. Bitte klicken Sie in Schritt 3 auf [Wählen], um ihn festzulegen.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="222"/>
        <source>The output %1 of %2 would overwrite %3. Please change the output rules in step 3.</source>
        <translation>Die Ausgabe %1 von %2 würde %3 überschreiben. Bitte ändern Sie die Ausgaberegeln in Schritt 3.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Files Exist</source>
        <translation>Dateien vorhanden</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Files exist already at %1 of the %2 output paths, the first at %3.
Replace them, skip their pictures, or write the new files under numbered names?</source>
        <translation>Unter %1 der %2 Ausgabepfade gibt es schon Dateien, die erste unter %3.
Sollen sie ersetzt, ihre Bilder übersprungen oder die neuen Dateien unter nummerierten Namen geschrieben werden?</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Numbered Names</source>
        <translation>Nummerierte Namen</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Every output file exists already and is skipped: nothing is written.</source>
        <translation>Alle Ausgabedateien sind schon vorhanden und werden übersprungen: Es wird nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>KelvBenchmarkLite</name>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="82"/>
        <source>Initializing Benchmark...</source>
        <translation>Leistungstest wird vorbereitet...</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="103"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="113"/>
        <source>Benchmark Error</source>
        <translation>Fehler beim Leistungstest</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="103"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="130"/>
        <source>Failed to load benchmark actions!</source>
        <translation>Die Aktionen des Leistungstests konnten nicht geladen werden!</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="113"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="147"/>
        <source>Failed to load benchmark picture!</source>
        <translation>Das Bild des Leistungstests konnte nicht geladen werden!</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="130"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="147"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="237"/>
        <source>Benchmark Result</source>
        <translation>Ergebnis des Leistungstests</translation>
    </message>
</context>
<context>
    <name>KelvBenchmarkResultInfo</name>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="49"/>
        <source>Graphics card:</source>
        <translation>Grafikkarte:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="49"/>
        <source>Used time:%1 ms</source>
        <translation>Dauer: %1 ms</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="51"/>
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="58"/>
        <source>%1 of %2 steps found no filter tool: the score is not comparable and was not sent.</source>
        <translation>Für %1 von %2 Schritten wurde kein Filterwerkzeug gefunden: Die Punktzahl ist nicht vergleichbar und wurde nicht gesendet.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="102"/>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="111"/>
        <source>Benchmark Result</source>
        <translation>Ergebnis des Leistungstests</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="139"/>
        <source>Loading ranking information...</source>
        <translation>Rangliste wird geladen...</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="150"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="70"/>
        <source>The ranking page has been opened in your web browser.</source>
        <translation>Die Rangliste wurde in Ihrem Webbrowser geöffnet.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="71"/>
        <source>The ranking page could not be opened in a web browser.</source>
        <translation>Die Rangliste konnte in keinem Webbrowser geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidget</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="103"/>
        <source>Layer Mask</source>
        <translation>Ebenenmaske</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidgetClass</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="53"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="58"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="59"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="60"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="61"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>KelvColorPicker</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="130"/>
        <source>Select Foreground Color</source>
        <translation>Vordergrundfarbe wählen</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="136"/>
        <source>Select Background Color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
</context>
<context>
    <name>KelvColorPickerClass</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="110"/>
        <source>KelvColorPicker</source>
        <translation>KelvColorPicker</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="111"/>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="112"/>
        <source>Foreground Color</source>
        <translation>Vordergrundfarbe</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="114"/>
        <source>ColorPicker</source>
        <translation>ColorPicker</translation>
    </message>
</context>
<context>
    <name>KelvGpuVerifier</name>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="102"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="109"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="119"/>
        <source>Your system has an NVIDIA gpu, but you haven&apos;t enabled it. Please set Kelvari to use NVIDIA gpu in the NVIDIA controller pannel to get better performance. See the online help: </source>
        <translation>Ihr System hat eine NVIDIA-GPU, die nicht verwendet wird. Stellen Sie in der NVIDIA-Systemsteuerung ein, dass Kelvari die NVIDIA-GPU nutzt, um eine bessere Leistung zu erhalten. Siehe die Online-Hilfe: </translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="123"/>
        <source>Your system has an AMD/ATI gpu, but you haven&apos;t enabled it. Please enable it to get better performance. See the online help: </source>
        <translation>Ihr System hat eine AMD/ATI-GPU, die nicht verwendet wird. Aktivieren Sie sie, um eine bessere Leistung zu erhalten. Siehe die Online-Hilfe: </translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="134"/>
        <source>Kelvari requires OpenGL 2.0 or higher, which  is not supported by your system.</source>
        <translation>Kelvari benötigt OpenGL 2.0 oder höher, was Ihr System nicht unterstützt.</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="139"/>
        <source>Kelvari requires OpenGL shading language 1.2 or higher, yours is </source>
        <translation>Kelvari benötigt die OpenGL Shading Language 1.2 oder höher, Ihre Version ist </translation>
    </message>
</context>
<context>
    <name>KelvHistogramWindowWidgetClass</name>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="90"/>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="92"/>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="91"/>
        <source>Bar Mode</source>
        <translation>Balken</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="93"/>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="94"/>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="95"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="96"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="97"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="98"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="99"/>
        <source>Luminosity</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="123"/>
        <source> Bar Mode </source>
        <translation> Balken </translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="124"/>
        <source> Plot Mode </source>
        <translation> Kurve </translation>
    </message>
</context>
<context>
    <name>KelvIdeaBox</name>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="43"/>
        <source>Crash Report</source>
        <translation>Absturzbericht</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="51"/>
        <source>We&apos;re Sorry</source>
        <translation>Es tut uns leid</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="60"/>
        <source>Kelvari had a problem and crashed. </source>
        <translation>Kelvari hatte ein Problem und wurde beendet. </translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="61"/>
        <source>To help us diagnose and fix the problem, you can send us a crash report.</source>
        <translation>Damit wir das Problem finden und beheben können, senden Sie uns bitte einen Absturzbericht.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="62"/>
        <source>You can add your comment here.</source>
        <translation>Hier können Sie einen Kommentar hinzufügen.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="70"/>
        <source>Click &quot;OK&quot; to submit this crash report.</source>
        <translation>Klicken Sie auf „OK“, um diesen Absturzbericht zu senden.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="76"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="79"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvLayerAddWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="69"/>
        <source>Add a Layer</source>
        <translation>Ebene hinzufügen</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="76"/>
        <source>default name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="78"/>
        <source>Layer Name:</source>
        <translation>Ebenenname:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="82"/>
        <source>Layer Size</source>
        <translation>Ebenengröße</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="90"/>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="93"/>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="99"/>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="96"/>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="105"/>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="106"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="109"/>
        <source>Initial Contents:</source>
        <translation>Anfangsinhalt:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="118"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="120"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="173"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="174"/>
        <source>The layer&apos;s width and height must be whole numbers from 1 up to the document&apos;s size.</source>
        <translation>Breite und Höhe der Ebene müssen ganze Zahlen von 1 bis zur Größe des Dokuments sein.</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidget</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="227"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="228"/>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="229"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="230"/>
        <source>Pixelate Text Layer</source>
        <translation>Textebene rastern</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="231"/>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="232"/>
        <source>Create Layer Mask</source>
        <translation>Ebenenmaske erstellen</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="233"/>
        <source>Remove Layer Mask</source>
        <translation>Ebenenmaske entfernen</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="296"/>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="459"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="460"/>
        <source>Do you really want to delete current layer?</source>
        <translation>Möchten Sie die aktuelle Ebene wirklich löschen?</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="461"/>
        <source>Press Yes to delete it, or No to cancel this operation</source>
        <translation>Klicken Sie auf Ja zum Löschen oder auf Nein, um den Vorgang abzubrechen</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="487"/>
        <source>copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>You should open/new a document before create a new layer.</source>
        <translation>Öffnen oder erstellen Sie ein Dokument, bevor Sie eine neue Ebene anlegen.</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="600"/>
        <location filename="../shell/KelvLayersWidget.cpp" line="626"/>
        <source>default name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="627"/>
        <source>layer</source>
        <translation>Ebene</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="154"/>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="162"/>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="171"/>
        <source>Blending</source>
        <translation>Mischmodus</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="190"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="191"/>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
</context>
<context>
    <name>KelvMenuBuilder</name>
    <message>
        <location filename="../shell/KelvMenuBuilder.cpp" line="76"/>
        <source>Open Recent Files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
</context>
<context>
    <name>KelvRealProcDemo</name>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="87"/>
        <location filename="../batch/KelvRealProcDemo.cpp" line="91"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="87"/>
        <source>Failed to load demo actions!</source>
        <translation>Die Aktionen der Vorführung konnten nicht geladen werden!</translation>
    </message>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="91"/>
        <source>No actions!</source>
        <translation>Keine Aktionen!</translation>
    </message>
</context>
<context>
    <name>KelvSwatchWidget</name>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="201"/>
        <source>Delete this color: </source>
        <translation>Diese Farbe löschen: </translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="202"/>
        <location filename="../shell/KelvSwatchWidget.cpp" line="216"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="216"/>
        <source>The swatches could not be saved to %1.</source>
        <translation>Die Farbfelder konnten nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>KelvTipsBuilder</name>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Parsing error for file %1</source>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="46"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>Hier zeigt Kelvari Tipps zum aktuellen Werkzeug.</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="51"/>
        <source>Show when start Kelvari</source>
        <translation>Beim Start von Kelvari anzeigen</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="54"/>
        <source>Close (F4)</source>
        <translation>Schließen (F4)</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="37"/>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
</context>
<context>
    <name>KelvToolBarBuilder</name>
    <message>
        <location filename="../shell/KelvToolBarBuilder.cpp" line="140"/>
        <source>Hot Key: </source>
        <translation>Tastenkürzel: </translation>
    </message>
</context>
<context>
    <name>KelvToolTreeWidget</name>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Parsing error for file %1</source>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
</context>
<context>
    <name>KelvToolWidget</name>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="87"/>
        <source>Tool Widget</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="137"/>
        <source>Swatch</source>
        <translation>Farbfelder</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="139"/>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="161"/>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="179"/>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="181"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="197"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="199"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="202"/>
        <source>Create Layer Mask</source>
        <translation>Ebenenmaske erstellen</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="205"/>
        <source>Delete Layer</source>
        <translation>Ebene löschen</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="207"/>
        <source>New Layer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Parsing error for file %1</source>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="206"/>
        <source>Failed to load %1</source>
        <translation>%1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="287"/>
        <source> is not a Kelvari document.</source>
        <translation> ist kein Kelvari-Dokument.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="289"/>
        <source> is saved by higher version of Kelvari, please update your Kelvari to open this document.</source>
        <translation> wurde mit einer neueren Version von Kelvari gespeichert, bitte aktualisieren Sie Kelvari, um dieses Dokument zu öffnen.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="291"/>
        <source> is not a  valid kvd file.</source>
        <translation> ist keine gültige kvd-Datei.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="371"/>
        <source>Color Effects</source>
        <translation>Farbeffekte</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="379"/>
        <source>Open an image, or a .kvd document</source>
        <translation>Bild oder .kvd-Dokument öffnen</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Reload this file? 
</source>
        <translation>Diese Datei neu laden? 
</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="54"/>
        <location filename="../shell/KelvUIStatus.cpp" line="63"/>
        <source>Picture Wall</source>
        <translation>Bilderwand</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="66"/>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="67"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="86"/>
        <source>Free GPU Mem:%1M</source>
        <translation>Freier GPU-Speicher:%1M</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="112"/>
        <source>Canvas Information</source>
        <translation>Leinwand-Informationen</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="113"/>
        <source>Mouse Position</source>
        <translation>Mausposition</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="118"/>
        <source>Canvas: </source>
        <translation>Leinwand: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="119"/>
        <source>, Scale: </source>
        <translation>, Maßstab: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="178"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="219"/>
        <source>layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="107"/>
        <source>ToolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="196"/>
        <source>Batch</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="190"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>Treten Sie unserer QQ-Gruppe bei: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="192"/>
        <source>Kelvari Forum: </source>
        <translation>Kelvari-Forum: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="193"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>Mit dem &lt;font color=#ff6600&gt;Mausrad&lt;/font&gt; die Leinwand &lt;font color=#ff6600&gt;vergrößern&lt;/font&gt; oder verkleinern.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="194"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>Mit gedrückter &lt;font color=#ff6600&gt;rechter Maustaste&lt;/font&gt; die Leinwand &lt;font color=#ff6600&gt;verschieben&lt;/font&gt;.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="195"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Doppelklick auf die Leinwand&lt;/font&gt; zeigt sie in &lt;font color=#ff6600&gt;100 %&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="196"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Strg + Doppelklick auf die Leinwand&lt;/font&gt; &lt;font color=#ff6600&gt;passt sie an den Bildschirm an&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="198"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>Ziehen Sie ein Bild aus der &lt;font color=#ff6600&gt;Bilderwand&lt;/font&gt;, um es zu öffnen.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="237"/>
        <source>Tips: </source>
        <translation>Tipp: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Update Checker</source>
        <translation>Aktualisierungsprüfung</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Current version is already the newest one!</source>
        <translation>Die aktuelle Version ist bereits die neueste!</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <source>This document has been modified. Save it? </source>
        <translation>Dieses Dokument wurde geändert. Speichern? </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <source>You are in batch processing mode, quit anyway?</source>
        <translation>Die Stapelverarbeitung läuft. Trotzdem beenden?</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <location filename="../shell/KelvUIOpen.cpp" line="212"/>
        <location filename="../shell/KelvUIOpen.cpp" line="293"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <source>Cannot write the settings to %1 and %2.</source>
        <translation>Die Einstellungen können nicht in %1 und %2 geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="408"/>
        <source>Benchmark</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="439"/>
        <source>Realtime processing demo</source>
        <translation>Echtzeitverarbeitung (Demo)</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="440"/>
        <source>Drag a rectangular area and double click left button.
Please note that this feature can only be used for demonstration.
Ctrl+Shift+Q to quit demo!</source>
        <translation>Ziehen Sie einen rechteckigen Bereich auf und doppelklicken Sie mit der linken Maustaste.
Bitte beachten Sie, dass diese Funktion nur zur Vorführung dient.
Strg+Umschalt+Q beendet die Demo!</translation>
    </message>
</context>
<context>
    <name>KelvWebPage</name>
    <message>
        <location filename="../shell/KelvWebPage.cpp" line="10"/>
        <source>Cannot Open Page</source>
        <translation>Seite kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../shell/KelvWebPage.cpp" line="11"/>
        <source>No web browser could be started to show this page. Open this address in a web browser yourself:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um diese Seite anzuzeigen. Öffnen Sie diese Adresse selbst in einem Webbrowser:
%1</translation>
    </message>
</context>
<context>
    <name>KelvWelcomeScreen</name>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="45"/>
        <source>Welcome Screen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="50"/>
        <source>Open an image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="51"/>
        <source>Create an image</source>
        <translation>Bild erstellen</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="53"/>
        <source>Get started in 1 minute</source>
        <translation>In 1 Minute loslegen</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="54"/>
        <source>Document</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="55"/>
        <source>Online tutorials</source>
        <translation>Online-Anleitungen</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="58"/>
        <source>Show this dialog when start</source>
        <translation>Dieses Fenster beim Start anzeigen</translation>
    </message>
</context>
<context>
    <name>KelvXmlFileReader</name>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Parsing error for file %1</source>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="49"/>
        <source>Image files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="50"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="94"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="95"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari läuft bereits, bitte öffnen Sie die Datei in Kelvari.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="185"/>
        <source>Kelvari cannot make sure that it runs only once: %1 is in the way and could not be moved. Remove it, then start Kelvari again.</source>
        <translation>Kelvari kann nicht sicherstellen, dass es nur einmal läuft: %1 steht im Weg und konnte nicht verschoben werden. Entfernen Sie es und starten Sie Kelvari dann erneut.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="136"/>
        <source>Kelvari is running but does not respond, so the file was not opened. Wait until it responds, or end it, and open the file again.</source>
        <translation>Kelvari läuft, reagiert aber nicht; die Datei wurde daher nicht geöffnet. Warten Sie, bis es wieder reagiert, oder beenden Sie es, und öffnen Sie die Datei erneut.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="136"/>
        <source>Kelvari is running but does not respond. Wait until it responds, or end it, and start Kelvari again.</source>
        <translation>Kelvari läuft, reagiert aber nicht. Warten Sie, bis es wieder reagiert, oder beenden Sie es, und starten Sie Kelvari erneut.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="186"/>
        <source>Loading style...</source>
        <translation>Stil wird geladen...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="188"/>
        <source>Checking update...</source>
        <translation>Suche nach Aktualisierungen...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="191"/>
        <source>Checking OpenGL availability...</source>
        <translation>OpenGL wird geprüft...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="195"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>Oberfläche und Werkzeuge werden geladen...</translation>
    </message>
</context>
</TS>
