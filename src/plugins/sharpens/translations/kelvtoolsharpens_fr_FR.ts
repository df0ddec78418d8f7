<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvToolBackgroundBlur</name>
    <message>
        <source>BackGourd Blur style</source>
        <translation>Flou d&apos;arrière-plan</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundBlurWidget</name>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundBlurWidgetClass</name>
    <message>
        <source>Background Blur Settings</source>
        <translation>Paramètres du flou d&apos;arrière-plan</translation>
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
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolBlur</name>
    <message>
        <source>Blur once</source>
        <translation>Flou une fois</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoise</name>
    <message>
        <source>Color Denoising</source>
        <translation>Réduction du bruit de couleur</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoiseWidget</name>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoiseWidgetClass</name>
    <message>
        <source>Color Denoise Settings</source>
        <translation>Paramètres de réduction du bruit de couleur</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolDefog</name>
    <message>
        <source>Advanced Defog</source>
        <translation>Supprimer le voile (avancé)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Cet outil ne prend pas en charge les calques de texte, choisissez un calque d&apos;image dans le gestionnaire de calques.</translation>
    </message>
</context>
<context>
    <name>KelvToolDefogWidgetClass</name>
    <message>
        <source>Defog Settings</source>
        <translation>Paramètres de suppression du voile</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlur</name>
    <message>
        <source>Gaussian blur filter</source>
        <translation>Flou gaussien</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlurWidgetClass</name>
    <message>
        <source>Gaussian Blur Settings</source>
        <translation>Paramètres du flou gaussien</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPass</name>
    <message>
        <source>High pass filter</source>
        <translation>Passe-haut</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPassWidgetClass</name>
    <message>
        <source>High Pass Settings</source>
        <translation>Paramètres du passe-haut</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolIsolatedNoiseReduction</name>
    <message>
        <source>Remove isolated noise points (especially useful for RAW picture denoising)</source>
        <translation>Supprimer les points de bruit isolés (particulièrement utile pour débruiter les images RAW)</translation>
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
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolMovie</name>
    <message>
        <source>Moive style</source>
        <translation>Style cinéma</translation>
    </message>
</context>
<context>
    <name>KelvToolMovieWidget</name>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolMovieWidgetClass</name>
    <message>
        <source>Movie Settings</source>
        <translation>Paramètres du style cinéma</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>cold blue</source>
        <translation>Bleu froid</translation>
    </message>
    <message>
        <source>cold green</source>
        <translation>Vert froid</translation>
    </message>
    <message>
        <source>warm yellow</source>
        <translation>Jaune chaud</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolRPF</name>
    <message>
        <source>Remove Purple Fringing</source>
        <translation>Supprimer les franges violettes</translation>
    </message>
</context>
<context>
    <name>KelvToolRPFWidget</name>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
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
        <translation>Paramètres de suppression des franges violettes</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Teinte :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolSharpen</name>
    <message>
        <source>Sharpen once</source>
        <translation>Netteté une fois</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocus</name>
    <message>
        <source>Soft Focus style</source>
        <translation>Style flou artistique</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocusWidget</name>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocusWidgetClass</name>
    <message>
        <source>Soft Focus Settings</source>
        <translation>Paramètres du flou artistique</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftenSkin</name>
    <message>
        <source>Soften Skin, first find a suitable radius, then adjust the strength</source>
        <translation>Adoucir la peau : trouvez d&apos;abord un rayon adapté, puis réglez l&apos;intensité</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftenSkinWidget</name>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftenSkinWidgetClass</name>
    <message>
        <source>SoftenSkin Settings</source>
        <translation>Paramètres d&apos;adoucissement de la peau</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Whiten:</source>
        <translation>Éclaircir :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolTS</name>
    <message>
        <source>Tilt-shift lens style</source>
        <translation>Effet tilt-shift</translation>
    </message>
</context>
<context>
    <name>KelvToolTSWidget</name>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degrés</translation>
    </message>
</context>
<context>
    <name>KelvToolTSWidgetClass</name>
    <message>
        <source>TS Lens Settings</source>
        <translation>Paramètres tilt-shift</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolUSM</name>
    <message>
        <source>Unsharpen-mask Sharpen</source>
        <translation>Accentuation (masque flou)</translation>
    </message>
</context>
<context>
    <name>KelvToolUSMWidgetClass</name>
    <message>
        <source>USM Settings</source>
        <translation>Paramètres d&apos;accentuation</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Gain :</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>niveaux</translation>
    </message>
</context>
</TS>
