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
    <name>KelvBenchmarkLite</name>
    <message>
        <location filename="../standin/KelvBenchmarkLite.cpp" line="23"/>
        <source>Running the benchmark...</source>
        <translation>Leistungstest läuft...</translation>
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
        <location filename="../shell/KelvColorPicker.cpp" line="131"/>
        <source>Select Foreground Color</source>
        <translation>Vordergrundfarbe wählen</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="137"/>
        <source>Select Background Color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
</context>
<context>
    <name>KelvColorPickerClass</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="111"/>
        <source>KelvColorPicker</source>
        <translation>KelvColorPicker</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="112"/>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="113"/>
        <source>Foreground Color</source>
        <translation>Vordergrundfarbe</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="115"/>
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
    <name>KelvPictureWall</name>
    <message>
        <location filename="../standin/KelvPictureWall.cpp" line="29"/>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>KelvSwatchWidget</name>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="207"/>
        <source>Delete this color: </source>
        <translation>Diese Farbe löschen: </translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="208"/>
        <location filename="../shell/KelvSwatchWidget.cpp" line="222"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="222"/>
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
        <location filename="../shell/KelvUIServices.cpp" line="57"/>
        <source>Untitled Document</source>
        <translation>Unbenanntes Dokument</translation>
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
