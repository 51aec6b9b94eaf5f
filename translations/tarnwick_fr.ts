<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Artwork</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>Trouve, examine, restaure les fichiers cachés</translation>
    </message>
</context>
<context>
    <name>AutorunDialog</name>
    <message>
        <source>Autorun.inf files found!</source>
        <translation>Fichiers autorun.inf trouvés !</translation>
    </message>
    <message>
        <source>The following autorun.inf files have been found:</source>
        <translation>Fichiers autorun.inf trouvés :</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>Contenu de l’autorun.inf</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>- Visible, normal file</source>
        <translation>- Visible, normal</translation>
    </message>
    <message>
        <source>- Hidden, normal file</source>
        <translation>- Caché, normal</translation>
    </message>
    <message>
        <source>- Visible, .bat /.vbs execution</source>
        <translation>- Visible, lance .bat/.vbs</translation>
    </message>
    <message>
        <source>- Hidden, .bat/.vbs execution</source>
        <translation>- Caché, lance .bat/.vbs</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Unable to unhide the selected autorun.inf!</source>
        <translation>Impossible d’afficher l’autorun.inf sélectionné !</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected autorun.inf file?</source>
        <translation>Voulez-vous vraiment supprimer le fichier autorun.inf sélectionné ?</translation>
    </message>
    <message>
        <source>Unable to delete the selected autorun.inf!</source>
        <translation>Impossible de supprimer l’autorun.inf sélectionné !</translation>
    </message>
    <message>
        <source>Selected autorun.inf file deleted.</source>
        <translation>Le fichier autorun.inf sélectionné a été supprimé.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>All selected files unhidden.</source>
        <translation>Tous les fichiers sélectionnés sont affichés.</translation>
    </message>
    <message>
        <source>Not all selected files could be unhidden!</source>
        <translation>Certains fichiers sélectionnés n’ont pas pu être affichés !</translation>
    </message>
    <message>
        <source>All selected files and directories deleted.</source>
        <translation>Tous les fichiers et dossiers sélectionnés ont été supprimés.</translation>
    </message>
    <message>
        <source>Not all selected files and directories could be deleted!</source>
        <translation>Certains fichiers et dossiers sélectionnés n’ont pas pu être supprimés !</translation>
    </message>
    <message>
        <source>decoy</source>
        <translation>leurre</translation>
    </message>
    <message>
        <source>payload</source>
        <translation>charge malveillante</translation>
    </message>
    <message>
        <source>misleading name</source>
        <translation>nom trompeur</translation>
    </message>
    <message>
        <source>hidden by the virus</source>
        <translation>caché par le virus</translation>
    </message>
    <message>
        <source>meant to be hidden</source>
        <translation>caché exprès</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>HIDDEN</source>
        <translation>CACHÉ</translation>
    </message>
    <message>
        <source>SUSPICIOUS</source>
        <translation>SUSPECT</translation>
    </message>
    <message>
        <source>DANGEROUS?</source>
        <translation>DANGEREUX ?</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>BON</translation>
    </message>
    <message>
        <source>POOR</source>
        <translation>FAIBLE</translation>
    </message>
    <message>
        <source>SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED</source>
        <translation>SÉCURITÉ EN PARTIE DÉSACTIVÉE OU NON SURVEILLÉE</translation>
    </message>
    <message>
        <source>FILEWALL IS NOT MONITORED</source>
        <translation>LE PARE-FEU N’EST PAS SURVEILLÉ</translation>
    </message>
    <message>
        <source>POOR PROTECTION</source>
        <translation>PROTECTION FAIBLE</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>NOT MONITORED</source>
        <translation>NON SURVEILLÉ</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>EN COURS</translation>
    </message>
    <message>
        <source>NOT PROTECTED BY SECURITY CENTER</source>
        <translation>NON PROTÉGÉ PAR LE CENTRE DE SÉCURITÉ</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>restauré</translation>
    </message>
    <message>
        <source>already as before</source>
        <translation>déjà comme avant</translation>
    </message>
    <message>
        <source>skipped (gone, or another entry under its name)</source>
        <translation>ignoré (disparu, ou un autre élément porte son nom)</translation>
    </message>
    <message>
        <source>skipped (changed since the unhide)</source>
        <translation>ignoré (modifié depuis l’affichage)</translation>
    </message>
    <message>
        <source>skipped (not recorded: the unhide was cut short)</source>
        <translation>ignoré (non enregistré : l’affichage a été interrompu)</translation>
    </message>
    <message>
        <source>skipped (its attributes could not be read or written)</source>
        <translation>ignoré (attributs illisibles ou non modifiables)</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoré</translation>
    </message>
    <message>
        <source>There is no Unhide to undo.</source>
        <translation>Aucun affichage à annuler.</translation>
    </message>
    <message>
        <source>an autorun.inf that cannot be read</source>
        <translation>un autorun.inf illisible</translation>
    </message>
    <message>
        <source>an autorun.inf that names no script</source>
        <translation>un autorun.inf qui ne cite aucun script</translation>
    </message>
    <message>
        <source>a hidden autorun.inf</source>
        <translation>un autorun.inf caché</translation>
    </message>
    <message>
        <source>an autorun.inf that names a script</source>
        <translation>un autorun.inf qui cite un script</translation>
    </message>
    <message>
        <source>a hidden autorun.inf that names a script</source>
        <translation>un autorun.inf caché qui cite un script</translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s)</source>
        <translation>
            <numerusform>%n raccourci leurre</numerusform>
            <numerusform>%n raccourcis leurres</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2 on %3</source>
        <translation>%1 et %2 sur %3</translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s)</source>
        <translation>
            <numerusform>%n charge malveillante</numerusform>
            <numerusform>%n charges malveillantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s) on %1</source>
        <translation>
            <numerusform>%n raccourci leurre sur %1</numerusform>
            <numerusform>%n raccourcis leurres sur %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s) on %1</source>
        <translation>
            <numerusform>%n charge malveillante sur %1</numerusform>
            <numerusform>%n charges malveillantes sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing found at its root</source>
        <translation>rien trouvé à sa racine</translation>
    </message>
    <message>
        <source>%1 (%2) arrived: %3</source>
        <translation>%1 (%2) connecté : %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Unhide: %1, %n skipped!</source>
        <translation>
            <numerusform>Annulation du dernier affichage : %1, %n ignoré !</numerusform>
            <numerusform>Annulation du dernier affichage : %1, %n ignorés !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n restored</source>
        <translation>
            <numerusform>%n restauré</numerusform>
            <numerusform>%n restaurés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden entry(s)</source>
        <translation>
            <numerusform>%n élément caché</numerusform>
            <numerusform>%n éléments cachés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n already as before</source>
        <translation>
            <numerusform>%1, %n déjà comme avant</numerusform>
            <numerusform>%1, %n déjà comme avant</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Unhide: %1.</source>
        <translation>Annulation du dernier affichage : %1.</translation>
    </message>
    <message>
        <source>skipped (recorded by an earlier version, without what tells it from a new entry given its inode)</source>
        <translation>ignoré (enregistré par une version antérieure, sans ce qui le distingue d’un nouvel élément ayant le même inode)</translation>
    </message>
    <message>
        <source>skipped (another entry holds its name now)</source>
        <translation>ignoré (un autre élément porte maintenant son nom)</translation>
    </message>
    <message>
        <source>move to the quarantine</source>
        <translation>déplacer en quarantaine</translation>
    </message>
    <message>
        <source>unhide</source>
        <translation>afficher</translation>
    </message>
    <message>
        <source>leave as it is</source>
        <translation>laisser tel quel</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>caché</translation>
    </message>
    <message>
        <source>its identity could not be read when it was listed, so it cannot be told from what its path names now</source>
        <translation>son identité n’a pas pu être lue lors de la liste ; il ne peut donc pas être distingué de ce que son chemin désigne maintenant</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or its attributes cannot be read</source>
        <translation>disparu, pas l’élément listé, ou ses attributs ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>its attributes could not be written</source>
        <translation>ses attributs n’ont pas pu être écrits</translation>
    </message>
    <message>
        <source>its state could not be recorded, so its move could not be undone</source>
        <translation>son état n’a pas pu être enregistré ; son déplacement ne pourrait donc pas être annulé</translation>
    </message>
    <message>
        <source>the journal could not be written, so this change could not be undone</source>
        <translation>le journal n’a pas pu être écrit ; ce changement ne pourrait donc pas être annulé</translation>
    </message>
    <message>
        <source>moved, but its permission to run could not be taken away</source>
        <translation>déplacé, mais son droit d’exécution n’a pas pu être retiré</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: an entry of its name is there</source>
        <translation>le dossier de quarantaine n’a pas pu être créé : un élément porte déjà son nom</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: every name is taken</source>
        <translation>le dossier de quarantaine n’a pas pu être créé : tous les noms sont pris</translation>
    </message>
    <message>
        <source>it could not be moved: %1</source>
        <translation>il n’a pas pu être déplacé : %1</translation>
    </message>
    <message>
        <source>the volume&apos;s root could not be opened: %1</source>
        <translation>la racine du volume n’a pas pu être ouverte : %1</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: %1</source>
        <translation>le dossier de quarantaine n’a pas pu être créé : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the quarantine</source>
        <translation>
            <numerusform>%n déplacé en quarantaine</numerusform>
            <numerusform>%n déplacés en quarantaine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unhidden</source>
        <translation>
            <numerusform>%n affiché</numerusform>
            <numerusform>%n affichés</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore: %1, %2.</source>
        <translation>Restauration : %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>Restore: %1, %2, %n failed!</source>
        <translation>
            <numerusform>Restauration : %1, %2, %n échec !</numerusform>
            <numerusform>Restauration : %1, %2, %n échecs !</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Restore: %1.</source>
        <translation>Annulation de la dernière restauration : %1.</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Restore: %1, %n skipped!</source>
        <translation>
            <numerusform>Annulation de la dernière restauration : %1, %n ignoré !</numerusform>
            <numerusform>Annulation de la dernière restauration : %1, %n ignorés !</numerusform>
        </translation>
    </message>
    <message>
        <source>its state could not be recorded in the journal, so this change could not be undone</source>
        <translation>son état n’a pas pu être enregistré dans le journal ; ce changement ne pourrait donc pas être annulé</translation>
    </message>
    <message>
        <source>Windows keeps restore points and the index here</source>
        <translation>Windows conserve ici les points de restauration et l’index</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows Vista and later</source>
        <translation>la Corbeille de Windows Vista et versions ultérieures</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows XP</source>
        <translation>la Corbeille de Windows XP</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows 98</source>
        <translation>la Corbeille de Windows 98</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s look here</source>
        <translation>Windows conserve ici l’apparence du dossier</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s picture previews here</source>
        <translation>Windows conserve ici les aperçus des images du dossier</translation>
    </message>
    <message>
        <source>a file of the DOS boot</source>
        <translation>un fichier du démarrage DOS</translation>
    </message>
    <message>
        <source>the Windows boot manager</source>
        <translation>le gestionnaire de démarrage de Windows</translation>
    </message>
    <message>
        <source>a file of the Windows boot</source>
        <translation>un fichier du démarrage de Windows</translation>
    </message>
    <message>
        <source>the Windows page file</source>
        <translation>le fichier de pagination de Windows</translation>
    </message>
    <message>
        <source>the Windows hibernation file</source>
        <translation>le fichier de mise en veille prolongée de Windows</translation>
    </message>
    <message>
        <source>the Windows swap file</source>
        <translation>le fichier d’échange de Windows</translation>
    </message>
    <message>
        <source>Windows keeps the volume&apos;s storage settings here</source>
        <translation>Windows conserve ici les paramètres de stockage du volume</translation>
    </message>
    <message>
        <source>Windows Search names the volume here</source>
        <translation>Windows Search identifie ici le volume</translation>
    </message>
    <message>
        <source>the trash of Linux desktops</source>
        <translation>la corbeille des bureaux Linux</translation>
    </message>
    <message>
        <source>macOS keeps its file-system event log here</source>
        <translation>macOS conserve ici le journal d’événements du système de fichiers</translation>
    </message>
    <message>
        <source>the macOS search index</source>
        <translation>l’index de recherche de macOS</translation>
    </message>
    <message>
        <source>the macOS trash</source>
        <translation>la corbeille de macOS</translation>
    </message>
    <message>
        <source>macOS keeps temporary files here</source>
        <translation>macOS conserve ici des fichiers temporaires</translation>
    </message>
    <message>
        <source>macOS keeps a file&apos;s extra data here</source>
        <translation>macOS conserve ici les données supplémentaires d’un fichier</translation>
    </message>
    <message>
        <source>macOS keeps a folder&apos;s look here</source>
        <translation>macOS conserve ici l’apparence du dossier</translation>
    </message>
    <message>
        <source>meant to be hidden: %1</source>
        <translation>caché exprès : %1</translation>
    </message>
    <message>
        <source>%1 named like the hidden folder %2 beside it</source>
        <translation>%1 qui porte le nom du dossier caché %2 situé à côté</translation>
    </message>
    <message>
        <source>%1 named like the hidden file %2 beside it</source>
        <translation>%1 qui porte le nom du fichier caché %2 situé à côté</translation>
    </message>
    <message>
        <source>%1 named like the volume label %2</source>
        <translation>%1 qui porte le nom de volume %2</translation>
    </message>
    <message>
        <source>%1 with the icon of a folder (%2, %3) whose target is not a folder</source>
        <translation>%1 avec l’icône d’un dossier (%2, %3) dont la cible n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 with the icon of a drive (%2, %3) whose target is not a folder</source>
        <translation>%1 avec l’icône d’un lecteur (%2, %3) dont la cible n’est pas un dossier</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 imitates it</source>
        <translation>caché ; le leurre %1 l’imite</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 opens it</source>
        <translation>caché ; le leurre %1 l’ouvre</translation>
    </message>
    <message>
        <source>runs %1 with %2 on this volume</source>
        <translation>lance %1 avec %2 sur ce volume</translation>
    </message>
    <message>
        <source>runs %1 on this volume</source>
        <translation>lance %1 sur ce volume</translation>
    </message>
    <message>
        <source>run by the decoy %1 through %2</source>
        <translation>lancé par le leurre %1 via %2</translation>
    </message>
    <message>
        <source>run by the decoy %1</source>
        <translation>lancé par le leurre %1</translation>
    </message>
    <message>
        <source>run by %1 (rated %2)</source>
        <translation>lancé par %1 (évaluation : %2)</translation>
    </message>
    <message>
        <source>a hidden script at the root of the volume</source>
        <translation>un script caché à la racine du volume</translation>
    </message>
    <message>
        <source>a hidden program at the root of the volume</source>
        <translation>un programme caché à la racine du volume</translation>
    </message>
    <message>
        <source>a script in the hidden folder %1 at the root of the volume</source>
        <translation>un script dans le dossier caché %1 à la racine du volume</translation>
    </message>
    <message>
        <source>a program in the hidden folder %1 at the root of the volume</source>
        <translation>un programme dans le dossier caché %1 à la racine du volume</translation>
    </message>
    <message>
        <source>a direction mark (%1) in the name shows its letters in another order</source>
        <translation>une marque de direction (%1) dans le nom affiche ses lettres dans un autre ordre</translation>
    </message>
    <message>
        <source>spaces before the extension %1</source>
        <translation>des espaces avant l’extension %1</translation>
    </message>
    <message>
        <source>full stops before the extension %1</source>
        <translation>des points avant l’extension %1</translation>
    </message>
    <message>
        <source>spaces after the full stop of the extension</source>
        <translation>des espaces après le point de l’extension</translation>
    </message>
    <message>
        <source>a double extension: %1</source>
        <translation>une double extension : %1</translation>
    </message>
    <message>
        <source>a shortcut</source>
        <comment>what a decoy is</comment>
        <translation>un raccourci</translation>
    </message>
    <message>
        <source>an internet shortcut</source>
        <comment>what a decoy is</comment>
        <translation>un raccourci Internet</translation>
    </message>
    <message>
        <source>a shell command file</source>
        <comment>what a decoy is</comment>
        <translation>un fichier de commandes du shell</translation>
    </message>
    <message>
        <source>a program information file</source>
        <comment>what a decoy is</comment>
        <translation>un fichier d’informations de programme</translation>
    </message>
    <message>
        <source>a program</source>
        <comment>what a decoy is</comment>
        <translation>un programme</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or it could not be deleted</source>
        <translation>disparu, pas l’élément listé, ou il n’a pas pu être supprimé</translation>
    </message>
</context>
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>Filename:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé :</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modifié :</translation>
    </message>
    <message>
        <source>File Flags:</source>
        <translation>Attributs :</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produit :</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright :</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fileinfo for Directory %1</source>
        <translation>Informations sur le dossier %1</translation>
    </message>
    <message>
        <source>Fileinfo for file %1</source>
        <translation>Informations sur le fichier %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Systemfile</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the file flags</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>(no longer exists)</source>
        <translation>(n’existe plus)</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>shortcut (.lnk)</source>
        <translation>raccourci (.lnk)</translation>
    </message>
    <message>
        <source>internet shortcut (.url)</source>
        <translation>raccourci Internet (.url)</translation>
    </message>
    <message>
        <source>shell command file (.scf)</source>
        <translation>fichier de commandes du shell (.scf)</translation>
    </message>
    <message>
        <source>program information file (.pif)</source>
        <translation>fichier d’informations de programme (.pif)</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programme</translation>
    </message>
    <message>
        <source>Entry: %1</source>
        <translation>Élément : %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Verdict : %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Raison : %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Type : %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>Cible : %1</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Arguments : %1</translation>
    </message>
    <message>
        <source>Working directory: %1</source>
        <translation>Dossier de travail : %1</translation>
    </message>
    <message>
        <source>Icon: %1, index %2</source>
        <translation>Icône : %1, index %2</translation>
    </message>
    <message>
        <source>The file is cut short or damaged: what could be read is shown.</source>
        <translation>Le fichier est tronqué ou endommagé : ce qui a pu être lu est affiché.</translation>
    </message>
    <message>
        <source>Shortcut virus findings</source>
        <translation>Traces du virus des raccourcis</translation>
    </message>
    <message>
        <source>What a shortcut virus left:</source>
        <translation>Ce qu’a laissé un virus des raccourcis :</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>The selected finding</source>
        <translation>La trace sélectionnée</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Moves the decoys and payloads into a quarantine folder and unhides what the virus hid; the plan is shown first, and Ctrl+Z takes it back</source>
        <translation>Déplace les leurres et les charges malveillantes dans un dossier de quarantaine et affiche ce que le virus a caché ; le plan est montré d’abord, et Ctrl+Z l’annule</translation>
    </message>
    <message>
        <source>Delete quarantine…</source>
        <translation>Effacer la quarantaine…</translation>
    </message>
    <message>
        <source>Delete the quarantine folder %1 and everything in it? This cannot be undone.</source>
        <translation>Effacer le dossier de quarantaine %1 et tout son contenu ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 is deleted.</source>
        <translation>Le dossier de quarantaine %1 est effacé.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 could not be deleted, or not all of it!</source>
        <translation>Le dossier de quarantaine %1 n’a pas pu être effacé, ou pas entièrement !</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select drives to scan:</source>
        <translation>Lecteurs à analyser :</translation>
    </message>
    <message>
        <source>All Drives</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Exclude Systemfiles</source>
        <translation>Exclure système</translation>
    </message>
    <message>
        <source>Exclude Directories</source>
        <translation>Sans dossiers</translation>
    </message>
    <message>
        <source>Executable Only</source>
        <translation>Exécutables</translation>
    </message>
    <message>
        <source>Scans only for executable files (.exe, .dll, .drv and .sys)</source>
        <translation>N’analyse que les fichiers exécutables (.exe, .dll, .drv et .sys)</translation>
    </message>
    <message>
        <source>Security Center Warning</source>
        <translation>Alerte Centre de sécurité</translation>
    </message>
    <message>
        <source>Click to inspect the Windows Security Center.</source>
        <translation>Cliquez pour examiner le Centre de sécurité Windows.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Lancer l’analyse</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Abort Scanning</source>
        <translation>Arrêter l’analyse</translation>
    </message>
    <message>
        <source>Files Scanned:</source>
        <translation>Analysés :</translation>
    </message>
    <message>
        <source>Hidden Files:</source>
        <translation>Cachés :</translation>
    </message>
    <message>
        <source>System Files:</source>
        <translation>Système :</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>Dossiers :</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Unhide the selected hidden files</source>
        <translation>Afficher les fichiers cachés sélectionnés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected files</source>
        <translation>Supprimer les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the scan result to a text file.</source>
        <translation>Enregistrer le résultat dans un fichier texte.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit this program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informations sur le fichier</translation>
    </message>
    <message>
        <source>Close this menu</source>
        <translation>Fermer ce menu</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (retiré)</translation>
    </message>
    <message>
        <source>No longer mounted: it cannot be scanned</source>
        <translation>N’est plus monté : impossible de l’analyser</translation>
    </message>
    <message>
        <source>Mounted so that hidden entries are not listed: a scan cannot see them</source>
        <translation>Monté sans lister les éléments cachés : l’analyse ne peut pas les voir</translation>
    </message>
    <message>
        <source>Its mount options cannot be read: hidden entries may not be listed</source>
        <translation>Options de montage illisibles : les éléments cachés peuvent ne pas être listés</translation>
    </message>
    <message>
        <source>Scan aborted by user.</source>
        <translation>Analyse arrêtée par l’utilisateur.</translation>
    </message>
    <message>
        <source>Security Center OK</source>
        <translation>Centre de sécurité OK</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RestorePlanDialog</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Nothing changes until you click Restore; untick what should stay as it is:</source>
        <translation>Rien ne change avant que vous cliquiez sur Restaurer ; décochez ce qui doit rester tel quel :</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>What will happen</source>
        <translation>Ce qui sera fait</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>The plan</source>
        <translation>Le plan</translation>
    </message>
    <message>
        <source>Also unhide every other hidden entry</source>
        <translation>Afficher aussi tous les autres éléments cachés</translation>
    </message>
    <message>
        <source>Every hidden entry the scan found on this volume, but never one meant to be hidden</source>
        <translation>Tous les éléments cachés trouvés sur ce volume par l’analyse, jamais ceux qui doivent rester cachés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>There is no place for the journal, so nothing was restored: a Restore that could not be undone is not begun!</source>
        <translation>Le journal n’a aucun emplacement : rien n’a été restauré, car une restauration qui ne pourrait pas être annulée n’est pas commencée !</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so nothing was restored!</source>
        <translation>Impossible d’écrire le journal %1 (%2) : rien n’a été restauré !</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Restore can be undone!</source>
        <translation>Le journal %1 n’a pas pu être écrit jusqu’au bout : cette restauration ne pourra pas être entièrement annulée !</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>What is moved goes into the hidden folder %1 on the volume.</source>
        <translation>Ce qui est déplacé va dans le dossier caché %1 du volume.</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d’écriture</translation>
    </message>
    <message>
        <source>Save comma separated list as...</source>
        <translation>Enregistrer la liste CSV sous…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>ResultListActions</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>No file manager could show the folder</source>
        <translation>Aucun gestionnaire de fichiers n’a pu afficher le dossier</translation>
    </message>
</context>
<context>
    <name>ResultModel</name>
    <message>
        <source>Payload: %1</source>
        <translation>Charge malveillante : %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
</context>
<context>
    <name>ScanNotice</name>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n dossier</numerusform>
            <numerusform>%n dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be read</source>
        <translation>lecture impossible : %1 et %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>lecture impossible : %1</translation>
    </message>
    <message>
        <source>hidden entries are not listed on %1</source>
        <translation>les éléments cachés ne sont pas listés sur %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>hidden entries may not be listed on %1</source>
        <translation>les éléments cachés peuvent ne pas être listés sur %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source>Cannot list %1</source>
        <translation>Impossible de lister %1</translation>
    </message>
    <message>
        <source>Cannot read the attributes of %1</source>
        <translation>Impossible de lire les attributs de %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: mounted so that hidden entries are not listed (hide_hid_files or nohidden)</source>
        <translation>%1 : monté sans lister les éléments cachés (hide_hid_files ou nohidden)</translation>
    </message>
    <message>
        <source>%1: its mount options cannot be read, so hidden entries may not be listed</source>
        <translation>%1 : options de montage illisibles, les éléments cachés peuvent ne pas être listés</translation>
    </message>
    <message>
        <source>Click to review the findings</source>
        <translation>Cliquez pour examiner les traces</translation>
    </message>
    <message>
        <source>... and %1 more: click to see them all</source>
        <translation>… et %1 de plus : cliquez pour tout voir</translation>
    </message>
    <message>
        <source>What the scan could not read</source>
        <translation>Ce que l’analyse n’a pas pu lire</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) whose name(s) begin(s) with a full stop passed over</source>
        <translation>
            <numerusform>%n élément dont le nom commence par un point ignoré</numerusform>
            <numerusform>%n éléments dont le nom commence par un point ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: passed over, as is every name that begins with a full stop; neither it nor anything below it was examined</source>
        <translation>%1 : ignoré, comme tout nom qui commence par un point ; ni lui ni son contenu n’ont été examinés</translation>
    </message>
</context>
<context>
    <name>SecurityCenterDialog</name>
    <message>
        <source>Overall Health:</source>
        <translation>État général :</translation>
    </message>
    <message>
        <source>Firewall Status:</source>
        <translation>Pare-feu :</translation>
    </message>
    <message>
        <source>The aggregation of all firewalls for this computer</source>
        <translation>L’ensemble des pare-feu de cet ordinateur</translation>
    </message>
    <message>
        <source>Autoupdate Status:</source>
        <translation>Mises à jour :</translation>
    </message>
    <message>
        <source>The automatic update settings for this computer</source>
        <translation>Les paramètres de mise à jour automatique</translation>
    </message>
    <message>
        <source>Antivirus Status:</source>
        <translation>Antivirus :</translation>
    </message>
    <message>
        <source>The aggregation of all antivirus products for this computer</source>
        <translation>L’ensemble des antivirus de cet ordinateur</translation>
    </message>
    <message>
        <source>Anti Spyware Status:</source>
        <translation>Anti-espion :</translation>
    </message>
    <message>
        <source>The aggregation of all anti-spyware products for this computer</source>
        <translation>L’ensemble des anti-espions de cet ordinateur</translation>
    </message>
    <message>
        <source>Internet Settings Status:</source>
        <translation>Internet :</translation>
    </message>
    <message>
        <source>The settings that restrict the access of web sites in each of the internet zones for this computer</source>
        <translation>Les paramètres qui limitent l’accès des sites web dans chaque zone Internet de cet ordinateur</translation>
    </message>
    <message>
        <source>User Account Control Status:</source>
        <translation>Contrôle de compte :</translation>
    </message>
    <message>
        <source>The User Account Control (UAC) settings for this computer</source>
        <translation>Les paramètres du contrôle de compte d’utilisateur (UAC)</translation>
    </message>
    <message>
        <source>Security Center Service Status:</source>
        <translation>Service :</translation>
    </message>
    <message>
        <source>The running state of the WSC service on this computer</source>
        <translation>L’état du service WSC sur cet ordinateur</translation>
    </message>
    <message>
        <source>Windows Security Center Status</source>
        <translation>Centre de sécurité Windows</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>UnhideJournal</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so this Unhide cannot be undone!</source>
        <translation>Impossible d’écrire le journal %1 (%2) : cet affichage ne pourra pas être annulé !</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Unhide can be undone!</source>
        <translation>Le journal %1 n’a pas pu être écrit jusqu’au bout : cet affichage ne pourra pas être entièrement annulé !</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2)!</source>
        <translation>Impossible de lire le journal %1 (%2) !</translation>
    </message>
    <message>
        <source>The journal %1 is damaged (%2); nothing was restored!</source>
        <translation>Le journal %1 est endommagé (%2) ; rien n’a été restauré !</translation>
    </message>
    <message>
        <source>The journal %1 is kept: no entry it names was found where it was.</source>
        <translation>Le journal %1 est conservé : aucun élément qu’il cite n’a été trouvé à sa place.</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Open it in Tarnwick to see what it holds.</source>
        <translation>Ouvrez-le dans Tarnwick pour voir son contenu.</translation>
    </message>
    <message>
        <source>Open in Tarnwick</source>
        <translation>Ouvrir dans Tarnwick</translation>
    </message>
    <message>
        <source>Tarnwick: watching for volumes</source>
        <translation>Tarnwick : surveillance des volumes</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>Trouve, examine et restaure les fichiers cachés</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>Résultats de l’analyse</translation>
    </message>
    <message>
        <source>The hidden entries the last scan found. Red rows are system files, blue rows directories. Delete deletes the selected entries, the Menu key opens the row menu.</source>
        <translation>Les éléments cachés trouvés par la dernière analyse. Lignes rouges : fichiers système ; lignes bleues : dossiers. Suppr supprime les éléments sélectionnés, la touche Menu ouvre le menu de la ligne.</translation>
    </message>
    <message>
        <source>Drives to scan</source>
        <translation>Lecteurs à analyser</translation>
    </message>
    <message>
        <source>Select drives to scan; Return starts the scan.</source>
        <translation>Sélectionnez les lecteurs ; Entrée lance l’analyse.</translation>
    </message>
    <message>
        <source>Selects every drive in the list.</source>
        <translation>Sélectionne tous les lecteurs de la liste.</translation>
    </message>
    <message>
        <source>Leaves files with the system attribute out of the scan.</source>
        <translation>Exclut de l’analyse les fichiers ayant l’attribut système.</translation>
    </message>
    <message>
        <source>Leaves directories out of the scan.</source>
        <translation>Exclut les dossiers de l’analyse.</translation>
    </message>
    <message>
        <source>Row menu</source>
        <translation>Menu de la ligne</translation>
    </message>
    <message>
        <source>Autorun.inf files found</source>
        <translation>Fichiers autorun.inf trouvés</translation>
    </message>
    <message>
        <source>Each file with its size and rating; the square&apos;s colour is its rating.</source>
        <translation>Chaque fichier avec sa taille et son évaluation ; la couleur du carré indique l’évaluation.</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>Contenu de l’autorun.inf sélectionné</translation>
    </message>
    <message>
        <source>Unhide the selected autorun.inf file</source>
        <translation>Afficher le fichier autorun.inf sélectionné</translation>
    </message>
    <message>
        <source>Delete the selected autorun.inf file</source>
        <translation>Supprimer le fichier autorun.inf sélectionné</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Windows Security Center</source>
        <translation>Centre de sécurité Windows</translation>
    </message>
</context>
</TS>
