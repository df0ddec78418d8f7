<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvRaw</name>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="85"/>
        <location filename="../ui/KelvRaw.cpp" line="102"/>
        <source>Alert</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="85"/>
        <source> cannot be copied to the temporary folder.</source>
        <translation> ne peut pas être copié dans le dossier temporaire.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="102"/>
        <source> cannot be recognized as a supported RAW format.</source>
        <translation> n&apos;est pas reconnu comme un format RAW pris en charge.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="107"/>
        <source>Unsupported RAW file</source>
        <translation>Fichier RAW non pris en charge</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="108"/>
        <source>The RAW file is not supported, please check its format.</source>
        <translation>Le fichier RAW n&apos;est pas pris en charge, veuillez vérifier son format.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="129"/>
        <source>Photo Loaded</source>
        <translation>Photo chargée</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="119"/>
        <source>%1 is %2 x %3 pixels, more than the image size limit allows: only its top-left %4 x %5 pixels are opened.</source>
        <translation>%1 mesure %2 x %3 pixels, plus que la limite de taille d&apos;image ne le permet : seule sa partie supérieure gauche de %4 x %5 pixels est ouverte.</translation>
    </message>
    <message>
        <source>Picture Too Large</source>
        <translation>Image trop grande</translation>
    </message>
</context>
<context>
    <name>KelvRawCanvas</name>
    <message>
        <location filename="../ui/KelvRawCanvasView.cpp" line="182"/>
        <source>Size: </source>
        <translation>Taille : </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawCanvasView.cpp" line="183"/>
        <source>, Scale: </source>
        <translation>, Échelle : </translation>
    </message>
</context>
<context>
    <name>KelvRawHistogramWidget</name>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="16"/>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="51"/>
        <source> Bar Mode </source>
        <translation> Barres </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="51"/>
        <source> Plot Mode </source>
        <translation> Courbe </translation>
    </message>
</context>
<context>
    <name>KelvRawHistogramWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="14"/>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="77"/>
        <source>Bar Mode</source>
        <translation>Barres</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="103"/>
        <source>Channel:</source>
        <translation>Couche :</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="111"/>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="116"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="121"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="126"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="131"/>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="136"/>
        <source>Luminosity</source>
        <translation>Luminosité</translation>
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
        <translation>Historique (Ctrl+Z pour annuler, Ctrl+Y pour rétablir) :</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="58"/>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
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
        <translation>Ouvrir dans Kelvari</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="85"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="107"/>
        <source>Open to Kelvari directly next time.</source>
        <translation>Ouvrir directement dans Kelvari la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>KelvRawParamHandler</name>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="143"/>
        <location filename="../ui/KelvRawParamHandler.cpp" line="152"/>
        <location filename="../ui/KelvRawParamHandler.cpp" line="173"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="143"/>
        <source>Version mismatched, current version is: %1, version of this krp file is: %2</source>
        <translation>Versions incompatibles : la version actuelle est %1, celle de ce fichier krp est %2</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="152"/>
        <source>The develop settings are damaged and cannot be read.</source>
        <translation>Les réglages de développement sont endommagés et ne peuvent pas être lus.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="173"/>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
</context>
<context>
    <name>KelvRawPreset</name>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="96"/>
        <source>Unknow Name</source>
        <translation>Nom inconnu</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="114"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="114"/>
        <source>Failed to delete: </source>
        <translation>Échec de la suppression : </translation>
    </message>
</context>
<context>
    <name>KelvRawPresetsHandler</name>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="48"/>
        <source>Unknow Name</source>
        <translation>Nom inconnu</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="52"/>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="68"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="52"/>
        <source>&apos;%1&apos; cannot be used as the name of a preset.</source>
        <translation>&apos;%1&apos; ne peut pas servir de nom de préréglage.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="68"/>
        <source>Failed to save: </source>
        <translation>Échec de l&apos;enregistrement : </translation>
    </message>
</context>
<context>
    <name>KelvRawPresetsWidget</name>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="131"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="131"/>
        <source>Please select a preset setting!</source>
        <translation>Veuillez choisir un préréglage !</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="142"/>
        <source>Apply Preset: </source>
        <translation>Appliquer le préréglage : </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="152"/>
        <source>Save current parameters to a preset.</source>
        <translation>Enregistrer les paramètres actuels dans un préréglage.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="153"/>
        <source>Input or select the name to identify this preset setting</source>
        <translation>Saisissez ou choisissez le nom de ce préréglage</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="166"/>
        <source>&apos; is already used, do you want to override it?</source>
        <translation>&apos; est déjà utilisé. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="169"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>KelvRawToolColorDenoiseWidget</name>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="33"/>
        <source>Enable Color Denoising</source>
        <translation>Activer la réduction du bruit de couleur</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="33"/>
        <source>Disable Color Denoising</source>
        <translation>Désactiver la réduction du bruit de couleur</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="61"/>
        <source>Color denoising with radius: </source>
        <translation>Réduction du bruit de couleur, rayon : </translation>
    </message>
</context>
<context>
    <name>KelvRawToolCurves</name>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="53"/>
        <source>RGB Curves</source>
        <translation>Courbes RVB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="54"/>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="55"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="56"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="57"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="6"/>
        <source>HSL Curves</source>
        <translation>Courbes TSL</translation>
    </message>
</context>
<context>
    <name>KelvRawToolCurvesWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawToolCurvesWidget.cpp" line="25"/>
        <source>Select Channel:</source>
        <translation>Choisir la couche :</translation>
    </message>
</context>
<context>
    <name>KelvRawToolExposureWidget</name>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="145"/>
        <source>Exposure: </source>
        <translation>Exposition : </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="150"/>
        <source>Gamma: </source>
        <translation>Gamma : </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="155"/>
        <source>Brightness: </source>
        <translation>Luminosité : </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="160"/>
        <source>Contrast: </source>
        <translation>Contraste : </translation>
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
        <translation>Exposition</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="80"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="128"/>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="167"/>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
</context>
<context>
    <name>KelvRawToolHslCurves</name>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="7"/>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="8"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="9"/>
        <source>Lightness</source>
        <translation>Luminosité</translation>
    </message>
</context>
<context>
    <name>KelvRawToolHslWidget</name>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Hue: </source>
        <translation>Teinte : </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Saturation: </source>
        <translation>Saturation : </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Lightness: </source>
        <translation>Luminosité : </translation>
    </message>
</context>
<context>
    <name>KelvRawToolLuminanceDenoiseWidget</name>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="39"/>
        <source>Enable Luminance Denoising</source>
        <translation>Activer la réduction du bruit de luminance</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="39"/>
        <source>Disable Luminance Denoising</source>
        <translation>Désactiver la réduction du bruit de luminance</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="74"/>
        <source>Luminance denoising with radius: </source>
        <translation>Réduction du bruit de luminance, rayon : </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="79"/>
        <source>Luminance denoise with edge: </source>
        <translation>Réduction du bruit de luminance, contours : </translation>
    </message>
</context>
<context>
    <name>KelvRawToolManager</name>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="36"/>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="39"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="42"/>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="46"/>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
</context>
<context>
    <name>KelvRawToolUsmWidget</name>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="44"/>
        <source>Enable USM Sharpenning</source>
        <translation>Activer l&apos;accentuation</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="44"/>
        <source>Disable USM Sharpenning</source>
        <translation>Désactiver l&apos;accentuation</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="83"/>
        <source>USM with radius: </source>
        <translation>Accentuation, rayon : </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="88"/>
        <source>USM with amount: </source>
        <translation>Accentuation, intensité : </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="93"/>
        <source>USM with threshold: </source>
        <translation>Accentuation, seuil : </translation>
    </message>
</context>
<context>
    <name>KelvRawToolWhiteBalanceWidget</name>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="151"/>
        <source>Enable White Balance Adjustment</source>
        <translation>Activer la balance des blancs</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="151"/>
        <source>Disable White Balance Adjustment</source>
        <translation>Désactiver la balance des blancs</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="166"/>
        <source>Temp: </source>
        <translation>Température : </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="171"/>
        <source>Tint: </source>
        <translation>Teinte : </translation>
    </message>
</context>
<context>
    <name>KelvRawUI</name>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="57"/>
        <source>Kelvari Raw ---- Non-destructive 16-bit adjustment!</source>
        <translation>Kelvari Raw – réglages non destructifs en 16 bits</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="115"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="117"/>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
</context>
</TS>
