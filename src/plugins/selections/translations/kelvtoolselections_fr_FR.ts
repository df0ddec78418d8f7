<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvQuickSelectCut</name>
    <message>
        <source>Marking..</source>
        <translation>Marquage...</translation>
    </message>
    <message>
        <source>Please mark foreground objects.</source>
        <translation>Marquez les objets du premier plan.</translation>
    </message>
    <message>
        <source>Please mark background regions.</source>
        <translation>Marquez les zones de l&apos;arrière-plan.</translation>
    </message>
    <message>
        <source>Mark done</source>
        <translation>Marquage terminé</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectMatting</name>
    <message>
        <source>Alpha Extracting ..</source>
        <translation>Extraction de l&apos;alpha...</translation>
    </message>
    <message>
        <source>Alpha Extract done ..</source>
        <translation>Extraction de l&apos;alpha terminée</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectRegions</name>
    <message>
        <source>Initializing ..</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>Initialize done.</source>
        <translation>Initialisation terminée.</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygon</name>
    <message>
        <source>Alt+Z to delete/recover latest point, double click to close the path</source>
        <translation>Alt+Z pour supprimer/rétablir le dernier point, double-clic pour fermer le tracé</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygonWidgetClass</name>
    <message>
        <source>Polygon Lasso Window</source>
        <translation>Fenêtre du lasso polygonal</translation>
    </message>
    <message>
        <source>Control Points:</source>
        <translation>Points de contrôle :</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>KelvToolMagicSelectWidgetClass</name>
    <message>
        <source>KelvToolMagicSelectWidget</source>
        <translation>KelvToolMagicSelectWidget</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelect</name>
    <message>
        <source>This tool is to make quick selection</source>
        <translation>Cet outil crée rapidement une sélection</translation>
    </message>
    <message>
        <source>The background cannot be deleted from a layer of this pixel format; the layer was left unchanged.</source>
        <translation>Impossible de supprimer l&apos;arrière-plan d&apos;un calque de ce format de pixel ; le calque n&apos;a pas été modifié.</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelectWidget</name>
    <message>
        <source>Extract Tool</source>
        <translation>Outil d&apos;extraction</translation>
    </message>
    <message>
        <source>Step1:Mark Fore/Background</source>
        <translation>Étape 1 : marquer premier plan/arrière-plan</translation>
    </message>
    <message>
        <source>Mark Foreground</source>
        <translation>Marquer le premier plan</translation>
    </message>
    <message>
        <source>Mark Background</source>
        <translation>Marquer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Step2:Modify Boundary</source>
        <translation>Étape 2 : ajuster le contour</translation>
    </message>
    <message>
        <source>Mark Boundary</source>
        <translation>Marquer le contour</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>Effacer les marques</translation>
    </message>
    <message>
        <source>Alpha Extract</source>
        <translation>Extraire l&apos;alpha</translation>
    </message>
    <message>
        <source>Pen settings</source>
        <translation>Paramètres du crayon</translation>
    </message>
    <message>
        <source>Mark Radius: </source>
        <translation>Rayon de marquage : </translation>
    </message>
    <message>
        <source>Sensitivity: </source>
        <translation>Sensibilité : </translation>
    </message>
    <message>
        <source>View Settings</source>
        <translation>Paramètres d&apos;affichage</translation>
    </message>
    <message>
        <source>Show User Marks</source>
        <translation>Afficher les marques</translation>
    </message>
    <message>
        <source>View Image</source>
        <translation>Afficher l&apos;image</translation>
    </message>
    <message>
        <source>View Matte</source>
        <translation>Afficher le détourage</translation>
    </message>
    <message>
        <source>View Alpha</source>
        <translation>Afficher l&apos;alpha</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Doing ...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
</context>
<context>
    <name>KelvToolRectangularMarqueeWidgetClass</name>
    <message>
        <source>KelvToolRectangularMarqueeWidget</source>
        <translation>KelvToolRectangularMarqueeWidget</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionColorRangeWidgetClass</name>
    <message>
        <source>Color Range</source>
        <translation>Plage de couleurs</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Sélectionner la couleur</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>Tolérance :</translation>
    </message>
    <message>
        <source>Quick View:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionWidgetClass</name>
    <message>
        <source>KelvToolSelectionWidget</source>
        <translation>KelvToolSelectionWidget</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Substract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Progressif :</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
</context>
</TS>
