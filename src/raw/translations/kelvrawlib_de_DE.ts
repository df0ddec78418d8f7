<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvRaw</name>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="85"/>
        <location filename="../ui/KelvRaw.cpp" line="102"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="85"/>
        <source> cannot be copied to the temporary folder.</source>
        <translation> kann nicht in den temporären Ordner kopiert werden.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="102"/>
        <source> cannot be recognized as a supported RAW format.</source>
        <translation> wird nicht als unterstütztes RAW-Format erkannt.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="107"/>
        <source>Unsupported RAW file</source>
        <translation>Nicht unterstützte RAW-Datei</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="108"/>
        <source>The RAW file is not supported, please check its format.</source>
        <translation>Die RAW-Datei wird nicht unterstützt, bitte prüfen Sie ihr Format.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="129"/>
        <source>Photo Loaded</source>
        <translation>Foto geladen</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="119"/>
        <source>%1 is %2 x %3 pixels, more than the image size limit allows: only its top-left %4 x %5 pixels are opened.</source>
        <translation>%1 ist %2 x %3 Pixel groß, mehr als die Bildgrößenbegrenzung erlaubt: Nur der obere linke Teil mit %4 x %5 Pixeln wird geöffnet.</translation>
    </message>
    <message>
        <source>Picture Too Large</source>
        <translation>Bild zu groß</translation>
    </message>
</context>
<context>
    <name>KelvRawCanvas</name>
    <message>
        <location filename="../ui/KelvRawCanvasView.cpp" line="182"/>
        <source>Size: </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawCanvasView.cpp" line="183"/>
        <source>, Scale: </source>
        <translation>, Maßstab: </translation>
    </message>
</context>
<context>
    <name>KelvRawHistogramWidget</name>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="16"/>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="51"/>
        <source> Bar Mode </source>
        <translation> Balken </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="51"/>
        <source> Plot Mode </source>
        <translation> Kurve </translation>
    </message>
</context>
<context>
    <name>KelvRawHistogramWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="14"/>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="77"/>
        <source>Bar Mode</source>
        <translation>Balken</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="103"/>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="111"/>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="116"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="121"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="126"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="131"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="136"/>
        <source>Luminosity</source>
        <translation>Luminanz</translation>
    </message>
</context>
<context>
    <name>KelvRawHistoryWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="23"/>
        <source>KelvRawHistoryWidget</source>
        <translation>KelvRawHistoryWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="44"/>
        <source>History (Ctrl+Z to Undo, Ctrl+Y to Redo):</source>
        <translation>Protokoll (Strg+Z: Rückgängig, Strg+Y: Wiederholen):</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="58"/>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
</context>
<context>
    <name>KelvRawOpenWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="14"/>
        <source>KelvRawOpenWidget</source>
        <translation>KelvRawOpenWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="59"/>
        <source>Open To Kelvari</source>
        <translation>In Kelvari öffnen</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="85"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="107"/>
        <source>Open to Kelvari directly next time.</source>
        <translation>Beim nächsten Mal direkt in Kelvari öffnen.</translation>
    </message>
</context>
<context>
    <name>KelvRawParamHandler</name>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="143"/>
        <location filename="../ui/KelvRawParamHandler.cpp" line="152"/>
        <location filename="../ui/KelvRawParamHandler.cpp" line="173"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="143"/>
        <source>Version mismatched, current version is: %1, version of this krp file is: %2</source>
        <translation>Versionskonflikt: Aktuelle Version ist %1, die Version dieser krp-Datei ist %2</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="152"/>
        <source>The develop settings are damaged and cannot be read.</source>
        <translation>Die Entwicklungseinstellungen sind beschädigt und können nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="173"/>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>KelvRawPreset</name>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="96"/>
        <source>Unknow Name</source>
        <translation>Unbekannter Name</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="114"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="114"/>
        <source>Failed to delete: </source>
        <translation>Löschen fehlgeschlagen: </translation>
    </message>
</context>
<context>
    <name>KelvRawPresetsHandler</name>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="48"/>
        <source>Unknow Name</source>
        <translation>Unbekannter Name</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="52"/>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="68"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="52"/>
        <source>&apos;%1&apos; cannot be used as the name of a preset.</source>
        <translation>&apos;%1&apos; kann nicht als Name einer Vorgabe verwendet werden.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="68"/>
        <source>Failed to save: </source>
        <translation>Speichern fehlgeschlagen: </translation>
    </message>
</context>
<context>
    <name>KelvRawPresetsWidget</name>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="131"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="131"/>
        <source>Please select a preset setting!</source>
        <translation>Bitte wählen Sie eine Vorgabe!</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="142"/>
        <source>Apply Preset: </source>
        <translation>Vorgabe anwenden: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="152"/>
        <source>Save current parameters to a preset.</source>
        <translation>Aktuelle Parameter als Vorgabe speichern.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="153"/>
        <source>Input or select the name to identify this preset setting</source>
        <translation>Namen für diese Vorgabe eingeben oder wählen</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="166"/>
        <source>&apos; is already used, do you want to override it?</source>
        <translation>&apos; wird bereits verwendet. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="169"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>KelvRawToolColorDenoiseWidget</name>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="33"/>
        <source>Enable Color Denoising</source>
        <translation>Farbrauschen entfernen ein</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="33"/>
        <source>Disable Color Denoising</source>
        <translation>Farbrauschen entfernen aus</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="61"/>
        <source>Color denoising with radius: </source>
        <translation>Farbrauschen entfernen mit Radius: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolCurves</name>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="53"/>
        <source>RGB Curves</source>
        <translation>RGB-Kurven</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="54"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="55"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="56"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="57"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="6"/>
        <source>HSL Curves</source>
        <translation>HSL-Kurven</translation>
    </message>
</context>
<context>
    <name>KelvRawToolCurvesWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawToolCurvesWidget.cpp" line="25"/>
        <source>Select Channel:</source>
        <translation>Kanal wählen:</translation>
    </message>
</context>
<context>
    <name>KelvRawToolExposureWidget</name>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="145"/>
        <source>Exposure: </source>
        <translation>Belichtung: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="150"/>
        <source>Gamma: </source>
        <translation>Gamma: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="155"/>
        <source>Brightness: </source>
        <translation>Helligkeit: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="160"/>
        <source>Contrast: </source>
        <translation>Kontrast: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolExposureWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="14"/>
        <source>KelvRawToolExposureWidget</source>
        <translation>KelvRawToolExposureWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="35"/>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="80"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="128"/>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="167"/>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
</context>
<context>
    <name>KelvRawToolHslCurves</name>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="7"/>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="8"/>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="9"/>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
</context>
<context>
    <name>KelvRawToolHslWidget</name>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Hue: </source>
        <translation>Farbton: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Saturation: </source>
        <translation>Sättigung: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Lightness: </source>
        <translation>Helligkeit: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolLuminanceDenoiseWidget</name>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="39"/>
        <source>Enable Luminance Denoising</source>
        <translation>Luminanzrauschen entfernen ein</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="39"/>
        <source>Disable Luminance Denoising</source>
        <translation>Luminanzrauschen entfernen aus</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="74"/>
        <source>Luminance denoising with radius: </source>
        <translation>Luminanzrauschen entfernen mit Radius: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="79"/>
        <source>Luminance denoise with edge: </source>
        <translation>Luminanzrauschen entfernen mit Kante: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolManager</name>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="36"/>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="39"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="42"/>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="46"/>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
</context>
<context>
    <name>KelvRawToolUsmWidget</name>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="44"/>
        <source>Enable USM Sharpenning</source>
        <translation>Unscharf maskieren ein</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="44"/>
        <source>Disable USM Sharpenning</source>
        <translation>Unscharf maskieren aus</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="83"/>
        <source>USM with radius: </source>
        <translation>Unscharf maskieren, Radius: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="88"/>
        <source>USM with amount: </source>
        <translation>Unscharf maskieren, Stärke: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="93"/>
        <source>USM with threshold: </source>
        <translation>Unscharf maskieren, Schwellenwert: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolWhiteBalanceWidget</name>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="151"/>
        <source>Enable White Balance Adjustment</source>
        <translation>Weißabgleich ein</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="151"/>
        <source>Disable White Balance Adjustment</source>
        <translation>Weißabgleich aus</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="166"/>
        <source>Temp: </source>
        <translation>Farbtemperatur: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="171"/>
        <source>Tint: </source>
        <translation>Tönung: </translation>
    </message>
</context>
<context>
    <name>KelvRawUI</name>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="57"/>
        <source>Kelvari Raw ---- Non-destructive 16-bit adjustment!</source>
        <translation>Kelvari Raw – zerstörungsfreie 16-Bit-Bearbeitung</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="115"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="117"/>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
</context>
</TS>
