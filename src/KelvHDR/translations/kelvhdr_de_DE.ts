<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvOpenCLDeviceSelection</name>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="23"/>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="25"/>
        <source>Read Only</source>
        <translation>Nur lesen</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="27"/>
        <source>Read and Write</source>
        <translation>Lesen und Schreiben</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="38"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="44"/>
        <source>Accelerator</source>
        <translation>Beschleuniger</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="80"/>
        <source>OpenCL Device Selection</source>
        <translation>OpenCL-Geräteauswahl</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="82"/>
        <source>OpenCL Platform:</source>
        <translation>OpenCL-Plattform:</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="83"/>
        <source>OpenCL Version:</source>
        <translation>OpenCL-Version:</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="108"/>
        <source>OpenCL Platform</source>
        <translation>OpenCL-Plattform</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="111"/>
        <source>OpenCL Device</source>
        <translation>OpenCL-Gerät</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="122"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="132"/>
        <source>OpenCL Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="133"/>
        <source>OpenCL Device Vendor</source>
        <translation>Gerätehersteller</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="134"/>
        <source>OpenCL Device Driver Version</source>
        <translation>Treiberversion</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="135"/>
        <source>OpenCL Device Global Cache Type</source>
        <translation>Art des globalen Caches</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="136"/>
        <source>OpenCL Device Cores</source>
        <translation>Recheneinheiten</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="137"/>
        <source>OpenCL Device Frequency</source>
        <translation>Taktfrequenz</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="138"/>
        <source>OpenCL Device Local Memory Size</source>
        <translation>Größe des lokalen Speichers</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="139"/>
        <source>OpenCL Device Global Memory Size</source>
        <translation>Größe des globalen Speichers</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="140"/>
        <source>OpenCL Device Global Cache Size</source>
        <translation>Größe des globalen Caches</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="141"/>
        <source>OpenCL Device Global Cache Line</source>
        <translation>Zeilengröße des globalen Caches</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>OpenCL Device Image Support</source>
        <translation>Bildunterstützung</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>Support</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>No Support</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="143"/>
        <source>OpenCL Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="144"/>
        <source>OpenCL Device Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="153"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="153"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>KelvToolHDR</name>
    <message>
        <location filename="../KelvToolHDR.cpp" line="35"/>
        <location filename="../KelvToolHDR.cpp" line="90"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="90"/>
        <source>This document has been modified. Save it?</source>
        <translation>Dieses Dokument wurde geändert. Speichern?</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="125"/>
        <source>%1 is not a valid image!</source>
        <translation>%1 ist kein gültiges Bild!</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="137"/>
        <source>You can only add up to 5 pictures.</source>
        <translation>Es können höchstens 5 Bilder hinzugefügt werden.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="148"/>
        <source>Pictures shall be in same size.</source>
        <translation>Die Bilder müssen gleich groß sein.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="220"/>
        <source>HDR merge failed! The merge could not run.</source>
        <translation>HDR-Zusammenfügen fehlgeschlagen! Das Zusammenfügen konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="221"/>
        <source>HDR merge failed! Pictures shall be in same size.</source>
        <translation>HDR-Zusammenfügen fehlgeschlagen! Die Bilder müssen gleich groß sein.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="224"/>
        <source>used: %1 ms</source>
        <translation>Dauer: %1 ms</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="227"/>
        <source>The merged picture could not be opened. The current document is kept.</source>
        <translation>Das zusammengefügte Bild konnte nicht geöffnet werden. Das aktuelle Dokument bleibt erhalten.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="256"/>
        <source>layer</source>
        <translation>Ebene</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRWidget</name>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="189"/>
        <source>Image files(</source>
        <translation>Bilddateien(</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="197"/>
        <source>Open a image for HDR</source>
        <translation>Bilder für HDR öffnen</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRWidgetClass</name>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="110"/>
        <source>Merge to HDR</source>
        <translation>Zu HDR zusammenfügen</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="111"/>
        <source>Source Pictures</source>
        <translation>Quellbilder</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="112"/>
        <source>Choose two or more pictures from a set of exposures to
merge and create a High Dynamic Range image.</source>
        <translation>Wählen Sie zwei oder mehr Bilder einer Belichtungsreihe, um
sie zu einem Bild mit hohem Dynamikumfang (HDR) zusammenzufügen.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="115"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="116"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="117"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="118"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="119"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="120"/>
        <source>Use OpenCL with</source>
        <translation>OpenCL verwenden mit</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="121"/>
        <source>Changed device</source>
        <translation>Gerät wechseln</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="123"/>
        <source>Attempt to automatically align source images</source>
        <translation>Quellbilder automatisch ausrichten</translation>
    </message>
</context>
</TS>
