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
    <name>KelvSettingsDialog</name>
    <message>
        <location filename="../standin/KelvSettingsDialog.cpp" line="6"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="8"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>Hier zeigt Kelvari Tipps zum aktuellen Werkzeug.</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="10"/>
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
    <name>KelvToolWidget</name>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="21"/>
        <source>Tool Widget</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="392"/>
        <source>Color Effects</source>
        <translation>Farbeffekte</translation>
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
        <location filename="../shell/KelvUIOpen.cpp" line="72"/>
        <source>layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="99"/>
        <source>ToolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="160"/>
        <source>Batch</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="179"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>Treten Sie unserer QQ-Gruppe bei: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="181"/>
        <source>Kelvari Forum: </source>
        <translation>Kelvari-Forum: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="182"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>Mit dem &lt;font color=#ff6600&gt;Mausrad&lt;/font&gt; die Leinwand &lt;font color=#ff6600&gt;vergrößern&lt;/font&gt; oder verkleinern.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="183"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>Mit gedrückter &lt;font color=#ff6600&gt;rechter Maustaste&lt;/font&gt; die Leinwand &lt;font color=#ff6600&gt;verschieben&lt;/font&gt;.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="184"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Doppelklick auf die Leinwand&lt;/font&gt; zeigt sie in &lt;font color=#ff6600&gt;100 %&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="185"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Strg + Doppelklick auf die Leinwand&lt;/font&gt; &lt;font color=#ff6600&gt;passt sie an den Bildschirm an&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="187"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>Ziehen Sie ein Bild aus der &lt;font color=#ff6600&gt;Bilderwand&lt;/font&gt;, um es zu öffnen.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="225"/>
        <source>Tips: </source>
        <translation>Tipp: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="70"/>
        <source>Update Checker</source>
        <translation>Aktualisierungsprüfung</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="70"/>
        <source>Current version is already the newest one!</source>
        <translation>Die aktuelle Version ist bereits die neueste!</translation>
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
        <location filename="../shell/KelvStartup.cpp" line="88"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="89"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari läuft bereits, bitte öffnen Sie die Datei in Kelvari.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="137"/>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="137"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="176"/>
        <source>Loading style...</source>
        <translation>Stil wird geladen...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="178"/>
        <source>Checking update...</source>
        <translation>Suche nach Aktualisierungen...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="181"/>
        <source>Checking OpenGL availability...</source>
        <translation>OpenGL wird geprüft...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="185"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>Oberfläche und Werkzeuge werden geladen...</translation>
    </message>
</context>
</TS>
