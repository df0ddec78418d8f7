<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>Bitte starten Sie Kelvari neu, um die Spracheinstellung zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>Histogramm in Echtzeit aktualisieren.</translation>
    </message>
    <message>
        <source>Pixel Sampling (5,000 to 1,000,000):</source>
        <translation>Pixelstichprobe (5.000 bis 1.000.000):</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>Dämpfung beim Ziehen der Arbeitsfläche aktivieren.</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>Dämpfungsfaktor (0 bis 100):</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>Grenzen der Bildgröße</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>Breite höchstens:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>Height limitation</source>
        <translation>Höhe höchstens</translation>
    </message>
    <message>
        <source>Pixel limitation</source>
        <translation>Pixelzahl höchstens</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> MPixel</translation>
    </message>
</context>
<context>
    <name>KelvRawSettingsClass</name>
    <message>
        <source>Raw Settings</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Directly load to Kelvari when open Raw files</source>
        <translation>Raw-Dateien direkt in Kelvari laden</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Kelvari-Einstellungen</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>Design</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Neustart nötig)</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Tipps nach dem Start von Kelvari anzeigen.</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>Begrüßungsbildschirm beim Start von Kelvari anzeigen.</translation>
    </message>
</context>
</TS>