<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvDownloader</name>
    <message>
        <source>The update list gives no size and SHA-256 for this file.</source>
        <translation>La liste de mise à jour n&apos;indique ni taille ni SHA-256 pour ce fichier.</translation>
    </message>
    <message>
        <source>%1 leads out of the download folder.</source>
        <translation>%1 mène hors du dossier de téléchargement.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateList</name>
    <message>
        <location filename="../KelvUpdateList.cpp" line="17"/>
        <source>Critical Error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <location filename="../KelvUpdateList.cpp" line="17"/>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
</context>
<context>
    <name>KelvUpdater</name>
    <message>
        <location filename="../KelvUpdater.cpp" line="72"/>
        <source>Check for update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="94"/>
        <source>Cannot connect to server</source>
        <translation>Impossible de se connecter au serveur</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="95"/>
        <source>We encountered a problem to connect the server, please try later.
 Click OK to exit</source>
        <translation>La connexion au serveur a échoué, veuillez réessayer plus tard.
 Cliquez sur OK pour quitter</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="101"/>
        <location filename="../KelvUpdater.cpp" line="105"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="101"/>
        <source>Local XML format incorrect, click OK to exit</source>
        <translation>Le format du XML local est incorrect, cliquez sur OK pour quitter</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="105"/>
        <source>Remote XML format incorrect, click OK to exit</source>
        <translation>Le format du XML distant est incorrect, cliquez sur OK pour quitter</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="109"/>
        <source>Start downloading</source>
        <translation>Démarrage du téléchargement</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="162"/>
        <source>Download err</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="163"/>
        <source>Click OK to exit</source>
        <translation>Cliquez sur OK pour quitter</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Échec de la vérification</translation>
    </message>
    <message>
        <source>The file list from the server failed verification.
 Click OK to exit</source>
        <translation>La liste de fichiers du serveur n&apos;a pas passé la vérification.
 Cliquez sur OK pour quitter</translation>
    </message>
</context>
<context>
    <name>KelvUpdaterUI</name>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="16"/>
        <source>Kelvari online updater</source>
        <translation>Mise à jour en ligne de Kelvari</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="24"/>
        <source>Current Task</source>
        <translation>Tâche en cours</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="31"/>
        <source>Current downloading:</source>
        <translation>Téléchargement en cours :</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="35"/>
        <source>Total progress:</source>
        <translation>Progression totale :</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="46"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="48"/>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="103"/>
        <source>Update finished</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="112"/>
        <source>Alert</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="113"/>
        <source>Do you really want to cancel the update progress?</source>
        <translation>Voulez-vous vraiment annuler la mise à jour ?</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="114"/>
        <source>Yes to cancel, No to resume update.</source>
        <translation>Oui pour annuler, Non pour reprendre la mise à jour.</translation>
    </message>
</context>
<context>
    <name>KelvVerifiedDownload</name>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="18"/>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="19"/>
        <source>The signature is not valid.</source>
        <translation>La signature n&apos;est pas valide.</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="20"/>
        <source>The file has no signature.</source>
        <translation>Le fichier n&apos;a pas de signature.</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="21"/>
        <source>The download was cancelled.</source>
        <translation>Le téléchargement a été annulé.</translation>
    </message>
    <message>
        <source>The file name holds a control character.</source>
        <translation>Le nom du fichier contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>The file is longer than the publisher&apos;s signed list says.</source>
        <translation>Le fichier est plus long que ne l&apos;indique la liste signée de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>The file&apos;s size is not the one the publisher&apos;s signed list gives.</source>
        <translation>La taille du fichier n&apos;est pas celle qu&apos;indique la liste signée de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>The file is not the one the publisher&apos;s signed list names (SHA-256).</source>
        <translation>Le fichier n&apos;est pas celui que nomme la liste signée de l&apos;éditeur (SHA-256).</translation>
    </message>
    <message>
        <source>The unverified file %1 could not be deleted.</source>
        <translation>Le fichier non vérifié %1 n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The server sent more than %1 for this file; it was refused.</source>
        <translation>Le serveur a envoyé plus de %1 pour ce fichier ; il a été refusé.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Le serveur de mise à jour n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was removed by something else before it could be checked.</source>
        <translation>Le fichier téléchargé %1 a été supprimé par autre chose avant d&apos;avoir pu être vérifié.</translation>
    </message>
</context>
</TS>
