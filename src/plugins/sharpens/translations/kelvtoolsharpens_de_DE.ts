<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvToolBackgroundBlur</name>
    <message>
        <source>BackGourd Blur style</source>
        <translation>Hintergrund weichzeichnen</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundBlurWidget</name>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundBlurWidgetClass</name>
    <message>
        <source>Background Blur Settings</source>
        <translation>Einstellungen für Hintergrund weichzeichnen</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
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
    <name>KelvToolBlur</name>
    <message>
        <source>Blur once</source>
        <translation>Einmal weichzeichnen</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoise</name>
    <message>
        <source>Color Denoising</source>
        <translation>Farbrauschen entfernen</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoiseWidget</name>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoiseWidgetClass</name>
    <message>
        <source>Color Denoise Settings</source>
        <translation>Einstellungen für Farbrauschen entfernen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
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
    <name>KelvToolDefog</name>
    <message>
        <source>Advanced Defog</source>
        <translation>Dunst entfernen (erweitert)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Dieses Werkzeug unterstützt keine Textebenen, bitte wählen Sie in der Ebenenverwaltung eine Bildebene.</translation>
    </message>
</context>
<context>
    <name>KelvToolDefogWidgetClass</name>
    <message>
        <source>Defog Settings</source>
        <translation>Einstellungen für Dunst entfernen</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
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
    <name>KelvToolGaussianBlur</name>
    <message>
        <source>Gaussian blur filter</source>
        <translation>Gaußscher Weichzeichner</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlurWidgetClass</name>
    <message>
        <source>Gaussian Blur Settings</source>
        <translation>Gaußscher-Weichzeichner-Einstellungen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPass</name>
    <message>
        <source>High pass filter</source>
        <translation>Hochpass</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPassWidgetClass</name>
    <message>
        <source>High Pass Settings</source>
        <translation>Hochpass-Einstellungen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolIsolatedNoiseReduction</name>
    <message>
        <source>Remove isolated noise points (especially useful for RAW picture denoising)</source>
        <translation>Einzelne Rauschpunkte entfernen (besonders nützlich beim Entrauschen von RAW-Bildern)</translation>
    </message>
</context>
<context>
    <name>KelvToolIsolatedNoiseReductionWidgetClass</name>
    <message>
        <source>KelvToolIsolatedNoiseReductionWidget</source>
        <translation>KelvToolIsolatedNoiseReductionWidget</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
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
    <name>KelvToolMovie</name>
    <message>
        <source>Moive style</source>
        <translation>Filmlook</translation>
    </message>
</context>
<context>
    <name>KelvToolMovieWidget</name>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolMovieWidgetClass</name>
    <message>
        <source>Movie Settings</source>
        <translation>Filmlook-Einstellungen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>cold blue</source>
        <translation>Kaltes Blau</translation>
    </message>
    <message>
        <source>cold green</source>
        <translation>Kaltes Grün</translation>
    </message>
    <message>
        <source>warm yellow</source>
        <translation>Warmes Gelb</translation>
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
    <name>KelvToolRPF</name>
    <message>
        <source>Remove Purple Fringing</source>
        <translation>Lila Farbsäume entfernen</translation>
    </message>
</context>
<context>
    <name>KelvToolRPFWidget</name>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
</context>
<context>
    <name>KelvToolRPFWidgetClass</name>
    <message>
        <source>RPF Settings</source>
        <translation>Einstellungen für Farbsäume entfernen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Farbton:</translation>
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
    <name>KelvToolSharpen</name>
    <message>
        <source>Sharpen once</source>
        <translation>Einmal schärfen</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocus</name>
    <message>
        <source>Soft Focus style</source>
        <translation>Softfokus-Effekt</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocusWidget</name>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocusWidgetClass</name>
    <message>
        <source>Soft Focus Settings</source>
        <translation>Softfokus-Einstellungen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Stärke:</translation>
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
    <name>KelvToolSoftenSkin</name>
    <message>
        <source>Soften Skin, first find a suitable radius, then adjust the strength</source>
        <translation>Haut glätten: erst einen passenden Radius finden, dann die Stärke anpassen</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftenSkinWidget</name>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftenSkinWidgetClass</name>
    <message>
        <source>SoftenSkin Settings</source>
        <translation>Einstellungen für Haut glätten</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Whiten:</source>
        <translation>Aufhellen:</translation>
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
    <name>KelvToolTS</name>
    <message>
        <source>Tilt-shift lens style</source>
        <translation>Tilt-Shift-Effekt</translation>
    </message>
</context>
<context>
    <name>KelvToolTSWidget</name>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grad</translation>
    </message>
</context>
<context>
    <name>KelvToolTSWidgetClass</name>
    <message>
        <source>TS Lens Settings</source>
        <translation>Tilt-Shift-Einstellungen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Versatz:</translation>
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
    <name>KelvToolUSM</name>
    <message>
        <source>Unsharpen-mask Sharpen</source>
        <translation>Unscharf maskieren</translation>
    </message>
</context>
<context>
    <name>KelvToolUSMWidgetClass</name>
    <message>
        <source>USM Settings</source>
        <translation>Unscharf-maskieren-Einstellungen</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
</context>
</TS>
