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
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUI.cpp" line="178"/>
        <source>Untitled Document</source>
        <translation>Unbenanntes Dokument</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="200"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="279"/>
        <source>layer</source>
        <translation>Ebene</translation>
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
        <location filename="../shell/KelvStartup.cpp" line="78"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="79"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari läuft bereits, bitte öffnen Sie die Datei in Kelvari.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="138"/>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="138"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="177"/>
        <source>Loading style...</source>
        <translation>Stil wird geladen...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="179"/>
        <source>Checking update...</source>
        <translation>Suche nach Aktualisierungen...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="182"/>
        <source>Checking OpenGL availability...</source>
        <translation>OpenGL wird geprüft...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="186"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>Oberfläche und Werkzeuge werden geladen...</translation>
    </message>
</context>
</TS>
