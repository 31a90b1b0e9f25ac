<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Augmenter</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuer</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Teinte :</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturation :</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valeur :</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge :</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Vert :</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Ble&amp;u :</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canal a&amp;lpha :</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Couleurs de &amp;base</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Couleurs &amp;personnalisées</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Curseur en %1, %2, couleur : %3
Appuyez sur Échap pour annuler</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Prélever une couleur à l&apos;écran</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Qu&apos;est-ce que c&apos;est ?</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fichier introuvable.
Vérifiez que le nom du fichier est correct.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fichiers &amp;cachés</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Affichage liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Affichage détaillé</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dossier introuvable.
Vérifiez que le nom du dossier est correct.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>« %1 » est protégé en écriture.
Voulez-vous quand même le supprimer ?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Impossible de supprimer le dossier.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Emplacements récents</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Rechercher un dossier</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Afficher </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Rechercher dans :</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quovin 3D Slicer</source>
        <translation>À propos de Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Tout connecter</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Connecter une imprimante</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de contrôle</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>Estimation du poids</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>Convertir une image en STL</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>Informations sur l&apos;imprimante</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>Galerie de modèles</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>Contrôle multi-imprimantes</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>Réglages de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>Réinitialiser entièrement la carte mère</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Enregistrer un nouveau profil</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Choisir un fichier à charger</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Choisir le type d&apos;imprimante</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Choisir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>Choisir la connexion actuelle</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>Informations de découpe</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Options des supports</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Choisir la vue</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Impression</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Charger un fichier...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Effacer les fichiers récents</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>Effacer les connexions récentes</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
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
        <source>Empty Undo-Stack</source>
        <translation>Vider l&apos;historique d&apos;annulation</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Disposer tout automatiquement</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>Aligner les modèles</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Miroir des modèles</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Miroir X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Miroir Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Miroir Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Réparer les modèles</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>Tour de nettoyage</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>Déconnecter toutes les connexions</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>Connexions récentes</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Type d&apos;imprimante</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>Taille de buse</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Orthographique</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Vue par défaut</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vue de gauche</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vue de droite</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vue arrière</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Afficher le contour du modèle</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Afficher le contour de découpe du modèle</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Afficher les surplombs raides</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activer/Désactiver</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Régler le seuil de surplomb</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Partage de modèles</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>&amp;Mise à l&apos;origine</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>Tout mettre à l&apos;origine</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>Origine X</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Origine Y</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Origine Z</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>Centrer les modèles sélectionnés</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>Supprimer les modèles sélectionnés</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>Copier les modèles sélectionnés</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Sélectionner tous les modèles</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>Imprimer avec l&apos;extrudeur droit</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>Imprimer avec l&apos;extrudeur gauche</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>Vider le plateau</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>Lier les modèles</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>Délier les modèles</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>Scinder le modèle</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Sur le plateau</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Lancer la coupe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>Envoyer le G-code</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Supports auto</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Effacer les supports</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Centrer X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Centrer Y</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Centrer Z</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>Définir la position actuelle comme zéro</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>Couleur des LED</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>Allumer les LED</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>Éteindre les LED</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Réparer le modèle</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>Ajouter une bordure</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>Ajouter un radeau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Relancer la recherche</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>Lancer la découpe</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>Arrêter la découpe</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation>Mode duplication</translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation>Mode miroir</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>po</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Garder les pièces en place</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Durée d&apos;impression estimée</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Matériau estimé</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>Matériau estimé à droite</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>Matériau estimé à gauche</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupée</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Préchauffage</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Mise à l&apos;origine</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation>Conversion de l&apos;image en STL...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Coupe du modèle...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Génération des supports...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Chargement du fichier</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>Réinitialisation de la carte mère...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Enregistrement du fichier</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Transfert du fichier d&apos;impression...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>Envoi du firmware...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Découpe du modèle...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Réparation du modèle...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>Scission du modèle...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Choisir le port série</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Adresse IP (port)</translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation>(Occupée)</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Occupée</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>Recherche automatique</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>Détails de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>Veuillez patienter, récupération de la liste des fichiers.</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>Fichier non récupéré.</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>Aucune imprimante connectée, veuillez d&apos;abord vous connecter !</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Placer en tête</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>Renommer l&apos;imprimante</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorée</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Type de matériau</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>Matériau droit</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>Matériau gauche</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrudeur</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>Extrudeur droit</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>Extrudeur gauche</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Radeau</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Paroi</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Découper</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>Profil de découpe</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>Mode de hauteur de couche</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>Hauteur de couche fixe</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>Hauteur de couche variable</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Hauteur de couche</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Hauteur de la première couche</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Coques</translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation>Périmètres</translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation>Couches pleines du dessus</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>Couches pleines du dessous</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densité de remplissage</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>Motif de remplissage</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>Combiner le remplissage</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagone</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation>Remplissage 3D</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation>Vitesse max. des périmètres sur les supports</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>Vitesse max. du remplissage sur les supports</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Vitesse d&apos;impression</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>Vitesse de déplacement</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Toujours activé</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>Toujours désactivé</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>ACTIVÉ (après la première couche)</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>ACTIVÉ (pendant le dessus du radeau)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>Température de l&apos;extrudeur</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>Température de l&apos;extrudeur droit</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>Température de l&apos;extrudeur gauche</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>Température du plateau</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>Température de la chambre</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>Durée de préchauffage de la chambre</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>Températures par couche</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>Module de contrôle</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Chambre</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>Couche de début</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>Couche de fin</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>Ralentir les premières couches</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>Vitesse max. des premières couches</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>Ralentir dans les surplombs</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>Activer « Ralentir dans les surplombs »</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>Vitesse max. si surplomb &gt;75%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>Vitesse max. si surplomb &gt;50%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>Vitesse max. si surplomb &gt;25%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>Vitesse max. si surplomb &gt;10%</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>Vitesse max. du remplissage en surplomb</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>Accélération par défaut</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>Accélération du périmètre extérieur</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>Accélération des périmètres intérieurs</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>Accélération du remplissage plein</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>Accélération du remplissage</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>Accélération des déplacements</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Vitesse de rétraction</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>Vitesse de rétraction droite</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>Vitesse de rétraction gauche</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>Vitesse d&apos;extrusion</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>Vitesse d&apos;extrusion droite</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>Vitesse d&apos;extrusion gauche</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>Longueur supplémentaire à la reprise</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>Longueur suppl. à la reprise droite</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>Longueur suppl. à la reprise gauche</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>Rétraction au changement d&apos;extrudeur</translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation>Densités de remplissage par couche</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation>Renfort des petites zones</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>Activer le renfort des petites zones</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>Seuil du renfort des petites zones</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>Largeur du renfort des petites zones</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>Densité du renfort des petites zones</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>Angle par rapport au modèle</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>Contrôle du ventilateur</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>Contrôle du ventilateur droit</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>Contrôle du ventilateur gauche</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>Vitesse par défaut du ventilateur</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>Vitesse par défaut du ventilateur droit</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>Vitesse par défaut du ventilateur gauche</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>Vitesses du ventilateur par couche</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>Vitesses du ventilateur droit par couche</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>Vitesses du ventilateur gauche par couche</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>Vitesse du ventilateur arrière</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>Ventilateur de refroidissement du modèle</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>Vitesse du ventilateur du modèle</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>Ventilateur auxiliaire par couche</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>Refroidir l&apos;extrudeur inactif</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>Chauffer à l&apos;avance</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Trajectoire</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>Activer le lissage</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>Surface irrégulière</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>Activer la surface irrégulière</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>Surface irrégulière à l&apos;extérieur seulement</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>Épaisseur de la surface irrégulière</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>Distance des points irréguliers</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>Linear Advance</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Facteur K</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>Facteur K de l&apos;extrudeur droit</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>Facteur K de l&apos;extrudeur gauche</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>Débit maximal</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>Compensation du retrait du matériau</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>Compensation X</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Compensation Y</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Compensation Z</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Décalage Z</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>Pause aux couches</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>Couches de pause</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Enregistrer comme nouveau</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Nom du matériau</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>Densité du matériau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>Vitesse d&apos;impression de base</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>Vitesse minimale</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>Vitesse max. de la première couche</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>Vitesse de déplacement max. de la première couche</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Rétraction</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>Longueur de rétraction</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>Longueur extrudeur droit</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>Vitesse extrudeur droit</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>Longueur extrudeur gauche</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>Vitesse extrudeur gauche</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>Rétracter seulement en franchissant un contour</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>Points de départ</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>au plus près d&apos;un emplacement</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>point en retrait intérieur</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>points de départ aléatoires</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>Accélération au point de départ</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>Activer l&apos;accélération au point de départ</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>Distance d&apos;accélération au point de départ</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>Extrudeur droit X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>Extrudeur droit Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>Extrudeur gauche X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>Extrudeur gauche Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>Autoriser l&apos;optimisation des points de départ</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>Vitesse extérieure</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>Vitesse max. extérieure</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>Vitesse intérieure visible</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>Vitesse max. intérieure visible</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>Vitesse intérieure invisible</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>Vitesse max. intérieure invisible</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>Ordre d&apos;impression des périmètres</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>de l&apos;intérieur vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>de l&apos;extérieur vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>décélération anti-dépassement</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Angle de départ</translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation>Angle de croisement</translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation>Chevauchement des périmètres</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>Mode vase</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>Vitesse du plein</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>Vitesse de la première couche pleine du dessus</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>Vitesse du remplissage</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>Combinaison max. du plein</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>Combinaison max. du remplissage</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>Seuil de surface de combinaison</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>Remplissage de renfort</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>Intervalle de couches</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>Couches pleines</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>Choisir l&apos;extrudeur</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>Écart au modèle (X/Y)</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>Saut en Z automatique</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>Écart au modèle (Z)</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>Taux d&apos;extrusion sur le radeau</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>Vitesse max. sur le radeau</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>Écart au radeau (Z)</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>Forme des trajets</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>Densité des trajets</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>Espacement des trajets</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>Angle des trajets</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Épaisseur des supports</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>Densité du dessus plein</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>Expansion horizontale</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>Imprimer le contour</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>Couches du radeau</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Densité du radeau</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Activer le radeau</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>Écart souhaité avec l&apos;objet</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>Couche inférieure</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>Couches intermédiaires</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>Couches supérieures</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>Compléments</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>Pré-extrusion</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>Activer la pré-extrusion</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Longueur du trajet</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>Activer la paroi</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>Générer la paroi dans les trous</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Activer la bordure</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>Activer entièrement</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>Activer selon la surface de contact</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>Surface de contact max.</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>Couches de bordure</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>Générer la bordure dans les trous</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>Ralentir/Attendre pour refroidir le filament</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>Seuil de surface pour ralentir</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>Seuil de surface pour attendre</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>Attente maximale</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>État du ventilateur arrière</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>Activer les ponts</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>Seuil de surface des ponts</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>Largeur de trajet</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>Précision des trajets</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Taux d&apos;extrusion</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>Taux d&apos;extrusion de la première couche</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>Ajustements dimensionnels</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>Activer les ajustements</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>Compensation extérieure</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>Compensation intérieure</translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation>Saut en Z</translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation>Mode de saut en Z</translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation>Toujours activé</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>Toujours désactivé</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>Activé en franchissant un contour</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Hauteur du saut en Z</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Distance minimale du saut en Z</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>Impression séquentielle</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>Activer l&apos;impression séquentielle</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>Marge de buse X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>Marge de buse Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>Marge de buse droite X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>Marge de buse droite Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>Marge de buse gauche X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>Marge de buse gauche Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>Hauteur du portique</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>Nom de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>Taille de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>Nombre d&apos;extrudeurs</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>Déplacement manuel</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Mode de déplacement</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>Déplacement continu</translation>
    </message>
    <message>
        <source>X Right</source>
        <translation>X droite</translation>
    </message>
    <message>
        <source>X Left</source>
        <translation>X gauche</translation>
    </message>
    <message>
        <source>X/Y Speed</source>
        <translation>Vitesse X/Y</translation>
    </message>
    <message>
        <source>Z Speed</source>
        <translation>Vitesse Z</translation>
    </message>
    <message>
        <source>Limit Switch</source>
        <translation>Fin de course</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>Fin de course X max.</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Fin de course Y max.</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Fin de course Z max.</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Fin de course Z min.</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>Détection du filament</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>État du filament</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>Filament chargé</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>Filament absent</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Déclenché</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>Non déclenché</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>Moteurs pas à pas</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>Servomoteurs</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>Commandes de l&apos;extrudeur</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>Vitesse du moteur (tr/min)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>Durée d&apos;extrusion</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>Commandes des moteurs</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>Contrôle des températures</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>Courbe des températures</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>Si l&apos;extrudeur et le plateau doivent tous deux chauffer, l&apos;extrudeur ne chauffe PAS avant que le plateau ait atteint sa température.</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Type de supports</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>Arborescents</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaires</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Seuil de surplomb</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diamètre des tiges</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diamètre de la base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Hauteur de la base</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>Taille des piliers</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>Sur le plateau uniquement</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuellement</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Taille de la base</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Épaisseur de paroi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Thème de couleurs</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Thème clair</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Thème sombre</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Disposer automatiquement les modèles importés</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>Extrudeur préféré</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Rechercher des mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>Mode simple</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation>Choisissez un modèle dans la galerie :</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>La bibliothèque de modèles est vide, cliquez sur « Ajouter » pour ajouter un modèle.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>Ajouter au plateau</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>Choisir un modèle à ajouter</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Canister</source>
        <translation>Boîte</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation>Plus sombre = plus épais</translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation>Plus clair = plus épais</translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation>Diamètre équatorial</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>Épaisseur du socle</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>Épaisseur maximale</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>Épaisseur du motif</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>Épaisseur pleine du dessus</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>Épaisseur pleine du dessous</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>Largeur (X)</translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation>Profondeur (Y)</translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation>Hauteur (Z)</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Diamètre du haut</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diamètre du bas</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>Activer l&apos;ellipsoïde</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer est un produit de Quovin 3D. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Journal des modifications</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Contenu du commentaire</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Envoyer les journaux</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Votre e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Choisir les pièces jointes</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Envoi du commentaire...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Vérification de la connexion réseau...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>Distance entre extrudeurs</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>Nom de l&apos;imprimante (32 octets)</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>Veuillez mettre à jour le firmware de l&apos;imprimante vers la dernière version, sinon le changement de nom de l&apos;imprimante risque d&apos;échouer.</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>Couche actuelle seulement</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>Remplissage plein</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>Périmètre intérieur</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>Périmètre extérieur</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Fermer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>Aperçu de la découpe</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>Enregistrer localement</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>Enregistrer en local</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>Envoyer à l&apos;imprimante</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>Nom du fichier découpé</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>Nom du fichier G-code</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Aucun modèle sélectionné. Sélectionnez un modèle pour le modifier.</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>La connexion actuelle a été interrompue. Veuillez choisir à nouveau la connexion actuelle.</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>Choisir le firmware</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>Veuillez d&apos;abord choisir le type d&apos;imprimante.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Face sur le plateau</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Espace entre les modèles</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Mise à l&apos;échelle uniforme</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>Fichiers en mémoire</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>La caméra est éteinte</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>Connexion de la caméra anormale, 
 affichage impossible </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>Nombre de copies</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>Couche en cours d&apos;impression</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Une erreur s&apos;est produite lors de la génération des supports !</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;accès au serveur.</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>Les bordures des modèles vont se chevaucher. Veuillez espacer davantage les modèles.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Une fois l&apos;historique effacé, vous ne pourrez plus annuler ni rétablir les étapes précédentes. Voulez-vous vraiment vider l&apos;historique d&apos;annulation ?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Voulez-vous abandonner l&apos;impression ?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>L&apos;enregistrement du fichier est en cours, voulez-vous l&apos;abandonner ?</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>Le fichier d&apos;impression est en cours d&apos;envoi, voulez-vous abandonner ?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>La découpe est en cours, voulez-vous l&apos;abandonner ?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>La tour de nettoyage à deux extrudeurs ne peut pas s&apos;imprimer correctement sur une imprimante à un extrudeur. Voulez-vous supprimer la tour de nettoyage ?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>La tour de nettoyage à deux extrudeurs ne peut pas s&apos;imprimer correctement en mode miroir ou duplication. Voulez-vous supprimer la tour de nettoyage ?</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>Voulez-vous supprimer le groupe sélectionné ?</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>Astuce : la suppression du groupe supprime aussi toutes les imprimantes du groupe !</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>Avertissement : faire fonctionner l&apos;extrudeur longtemps à haute température (plus de %1) peut l&apos;endommager. Continuer la découpe ?</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>La température de l&apos;extrudeur dépasse maintenant %1. Assurez-vous que l&apos;imprimante est équipée d&apos;une buse spéciale haute température, sinon l&apos;imprimante 3D sera endommagée. Continuer la découpe ?</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>Le nombre de tours de nettoyage est réglé sur 2, mais une seule tour de nettoyage a été ajoutée. Découper pour les deux extrudeurs avec une seule tour ?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Les supports auto vont supprimer les supports actuels. Continuer ?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le profil « %1 » ?</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>Si le modèle avec des supports arborescents est enregistré au format %1, Quovin 3D Slicer ne pourra plus distinguer le modèle et les supports après le rechargement, ce qui nuira à la qualité d&apos;impression. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>Si le modèle avec des supports linéaires est enregistré au format %1, il sera enregistré sans les supports. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>Lors de la mise à jour du firmware, assurez-vous que la carte SD contient un dossier « sys » à sa racine.</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>La mise à jour du firmware peut interrompre la tâche de l&apos;imprimante ; assurez-vous que l&apos;imprimante est inactive.</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>La réinitialisation de la carte mère peut interrompre la tâche de l&apos;imprimante ; assurez-vous que l&apos;imprimante est inactive.</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Erreur réseau !</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>Échec de la conversion de l&apos;image en STL !</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Une erreur s&apos;est produite lors de la coupe du modèle !</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>Le périphérique n&apos;est pas disponible, veuillez vérifier.</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>En impression pièce par pièce, l&apos;extrudeur heurtera les modèles. Veuillez espacer davantage les modèles.</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>Une nouvelle version du firmware a été téléchargée, vous pouvez l&apos;installer maintenant.</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>Le firmware a été transféré. Redémarrez l&apos;imprimante pour terminer la mise à jour.</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>Le firmware a bien été transféré à l&apos;imprimante. Suivez les instructions affichées sur l&apos;écran de l&apos;imprimante pour terminer la mise à jour.</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Le fichier d&apos;impression dépasse la zone d&apos;impression, l&apos;imprimante ne peut pas l&apos;imprimer. </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>En impression pièce par pièce, le portique heurtera les modèles. Veuillez réduire la hauteur des modèles.</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>Un groupe portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Échec de l&apos;importation du profil.</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>Importation du profil terminée.</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>Nom de groupe non valide.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Nom de profil non valide.</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>Le réglage de cette couche existe déjà.</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>Les données de cette couche sont déjà définies.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Échec du chargement du fichier</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>Plusieurs fichiers ne peuvent être ouverts à la fois que s&apos;ils sont au format STL, OBJ, 3MF, SLC, STEP ou STP.</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>Cette imprimante est déjà connectée.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>L&apos;imprimante est occupée, veuillez patienter...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>Cette imprimante est déjà occupée.</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>Le nom de l&apos;imprimante ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>Le nombre maximal de groupes est 8.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Le modèle comporte des erreurs. Vous pouvez</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Ce modèle est hors du plateau, voulez-vous le placer sur le plateau ?</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>La zone d&apos;impression en X est de %1 mm avec deux extrudeurs.</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>Continuer la découpe si le modèle sort de la zone d&apos;impression après l&apos;activation de l&apos;une de ces fonctions (radeau, expansion horizontale des supports, surface irrégulière, compensation extérieure, compensation du retrait du matériau, compensation Z ou saut en Z) ?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Des modèles sont hors du plateau, voulez-vous continuer la découpe ?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Le modèle a été réparé.</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>La tour de nettoyage est hors du plateau, voulez-vous continuer la découpe ?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Aucun plan de coupe disponible. Tracez d&apos;abord un plan avec la souris, puis utilisez la fonction Couper.</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>Aucun firmware disponible.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Aucune imprimante disponible.</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>Aucune imprimante disponible, veuillez connecter %1 en USB avant d&apos;utiliser la fonction « Mettre à jour le firmware ».</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>L&apos;impression pièce par pièce ne permet pas d&apos;utiliser les deux extrudeurs.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>L&apos;impression pièce par pièce ne permet pas les pauses à certaines hauteurs.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>L&apos;impression pièce par pièce ne permet pas la tour de nettoyage.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>L&apos;impression pièce par pièce ne permet pas la paroi.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Fichier manquant ou aucune application trouvée pour ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>Échec de l&apos;ouverture de l&apos;image !</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Mémoire insuffisante ! Essayez de libérer de la mémoire avec [Édition]--[Vider l&apos;historique d&apos;annulation].</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>Les pré-extrusions des modèles vont se chevaucher. Veuillez espacer davantage les modèles.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Un profil portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>Un radeau est conseillé en mode miroir ou duplication pour garantir la réussite de l&apos;impression. Voulez-vous ajouter un radeau ?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>Un radeau ou une bordure est conseillé pour fixer les supports arborescents au plateau. Voulez-vous ajouter un radeau ou une bordure ?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>Un radeau ou une bordure est conseillé pour fixer les parois au plateau. Voulez-vous ajouter un radeau ou une bordure ?</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>Ajouter une paroi ? Une paroi est conseillée en impression à deux extrudeurs pour essuyer les coulures de l&apos;extrudeur inactif.</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>Les modèles à deux extrudeurs ne s&apos;impriment pas correctement sur une imprimante à un extrudeur. Convertir pour imprimer avec un seul extrudeur ?</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>Cette imprimante ne permet pas de faire travailler deux extrudeurs indépendamment. Convertir pour imprimer avec un seul extrudeur ?</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>Des supports de types différents ne peuvent pas coexister. Voulez-vous supprimer les supports existants puis changer de type de supports ?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Enregistrer les modifications de ce fichier avant de fermer ?</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>Les radeaux des modèles vont se chevaucher. Veuillez espacer davantage les modèles.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Impossible de supprimer le fichier %1. Réessayez avec un autre nom de fichier.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Une erreur s&apos;est produite lors de la réparation du modèle !</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>Une erreur s&apos;est produite lors de la réinitialisation de la carte mère !</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>Réinitialisation de la carte mère terminée.</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Échec de l&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Le nom de %1 atteint la limite de 36 octets, veuillez le raccourcir et recharger le fichier avant d&apos;imprimer.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Le nom du fichier dépasse 36 octets pour l&apos;envoi à l&apos;imprimante 3D par USB ou Wi-Fi. Le raccourcir en %1 ?</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;envoi du firmware !</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;envoi du fichier d&apos;impression !</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Une erreur s&apos;est produite lors de la découpe !</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>Vous utilisez la dernière version de Quovin 3D Slicer.</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>Une nouvelle version de Quovin 3D Slicer est disponible, voulez-vous la télécharger ?</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>La couche de début doit être inférieure à la couche de fin.</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>Quovin 3D Slicer 3.24.0 ne prend plus en charge Quovin 3D Varrow, veuillez télécharger le dernier logiciel de découpe DLP sur www.quovin3d.example.</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>Après l&apos;expansion horizontale, des supports sortent de la zone d&apos;impression. Continuer la découpe ?</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>La tâche précédente est en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>La carte TF de l&apos;imprimante est pleine.</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>Les couches du dessus/dessous sont trop fines pour une bonne impression (%1 mm/%2 mm), voulez-vous découper ?</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>La mise à jour du firmware est en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Erreur inconnue !</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>Le G-code à deux extrudeurs ne peut pas s&apos;imprimer sur une imprimante à un extrudeur.</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>La carte graphique ne prend en charge que d&apos;anciennes versions d&apos;OpenGL. Nous vous conseillons de mettre à jour le pilote pour qu&apos;il prenne en charge OpenGL 2.1 ou supérieur.</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>Cette imprimante ne permet pas de faire travailler deux extrudeurs indépendamment et ne peut pas imprimer ce G-code.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Un modèle avec des supports ne permet pas la fonction « Face sur le plateau ».</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>Toutes les connexions doivent être fermées avant la mise à jour du firmware. Voulez-vous déconnecter toutes les connexions ?</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>Des supports dans un modèle en mode vase peuvent faire échouer l&apos;impression à cause de supports intérieurs pendants. Continuer la découpe ?</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>Le nom du fichier est trop long pour l&apos;affichage sur %1 (30 octets), le raccourcir en « %2 » ?</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;impression ?</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>Veuillez passer au kit High Speed et au firmware version 3.0.</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>Le modèle ne peut pas être scindé.</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>L&apos;objet du commentaire ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Le contenu du commentaire ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>L&apos;objet du commentaire est trop long, il ne peut pas dépasser %1 octets.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Le contenu du commentaire est trop long, il ne peut pas dépasser %1 octets.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Impossible de joindre plus de %1 fichiers.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>La taille d&apos;un fichier joint ne peut pas dépasser %1 Mo.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Des erreurs se sont produites lors de l&apos;envoi du commentaire.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Merci pour votre précieuse suggestion, nous en tiendrons compte pour nous améliorer.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Voulez-vous vraiment interrompre l&apos;envoi du commentaire ?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Vous pouvez changer le type d&apos;imprimante via [Impression]-&gt;[Type d&apos;imprimante] dans la barre de menus.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Double-cliquez sur une face pour la poser sur le plateau.</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>Deux plages du réglage par couche &quot;%1&quot; partagent une couche. Veuillez les corriger avant de découper.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>Une partie du fichier n&apos;a pas pu être lue et a été ignorée : %1 faces dont les points ne sont pas des nombres ou sont hors limites, et %2 lignes illisibles.</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>Certains profils de découpe intégrés n&apos;ont pas pu être chargés ; les fenêtres de découpe ne proposent que ceux qui l&apos;ont été :</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>Déconnexion en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>Connexion en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>Fermeture en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>Le travail n&apos;est pas encore terminé. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>%1 n&apos;a pas été enregistré : son dossier n&apos;accepte pas de nouveaux fichiers, et un fichier n&apos;est jamais écrasé sur place, car un enregistrement qui échoue le perdrait. Veuillez enregistrer dans un autre dossier.</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>Le moteur de découpe ne prend pas en charge ces réglages ; la tâche a été découpée sans eux :
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés : le fichier %1 n&apos;est pas accessible en écriture. Les modifications que vous apportez ne valent que jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>Le fichier est incomplet : il s&apos;interrompt avant sa dernière face. Faces manquantes dans le modèle : %1.</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>La tour de nettoyage se trouve sur un modèle ou ses supports et serait imprimée à travers celui-ci. Voulez-vous continuer la découpe ?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>L&apos;image n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>Une dimension de la forme choisie est nulle, négative ou n&apos;est pas un nombre. Saisissez des dimensions supérieures à zéro.</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>Le modèle est trop petit pour porter l&apos;image : augmentez sa largeur et sa profondeur.</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>Le modèle est trop bas pour porter l&apos;image : augmentez sa hauteur.</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>La forme est trop étroite pour porter l&apos;image sur son pourtour : augmentez son diamètre.</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>La forme est trop grande : l&apos;image sur son pourtour demanderait plus de faces qu&apos;un modèle ne peut en contenir. Réduisez son diamètre.</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>L&apos;extrémité pleine est aussi épaisse que toute la hauteur : réduisez l&apos;épaisseur pleine ou augmentez la hauteur.</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>La paroi est aussi épaisse que le rayon : réduisez l&apos;épaisseur du socle ou augmentez le diamètre.</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>Parties qui n&apos;ont pas pu être réparées et ont été conservées telles quelles : %1.</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>Le modèle a été réparé autant que possible, mais il comporte encore des défauts.</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>Il ne reste plus de place libre sur le plateau pour les pièces coupées : elles restent à l&apos;emplacement du modèle.</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>Enregistrer les modifications du profil de découpe « %1 » ?</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>Modèle défectueux : %1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>Une partie du fichier n&apos;a pas pu être lue et a été ignorée : %1 faces dont les points ne sont pas des nombres ou sont hors limites.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>Une partie du fichier n&apos;a pas pu être lue et a été ignorée : %1 lignes illisibles.</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>Ces modèles ne peuvent pas être découpés : ils dépassent ce que la machine peut imprimer.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1 : de %2 à %3 mm, au-delà du plateau, qui va de %4 à %5 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>Hauteur : %1 mm, au-dessus des %2 mm de la machine</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>Hauteur : %1 mm, sous le milieu de la première couche, à %2 mm</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>Aucun service de mise à jour n&apos;est configuré : il n&apos;y a nulle part où chercher une version plus récente.</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>Aucun fichier n&apos;est enregistré sur l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>Voulez-vous mettre l&apos;impression en pause ?</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Rien n&apos;est imprimé entre %1 et %2 mm ; les parties au-dessus seraient imprimées dans le vide.</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>La tâche ne compte que %1 couches : l&apos;impression ne fait donc pas de pause à ces couches de pause : %2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Raison : %1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>Autre modèle de machine</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>Espace insuffisant</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Transfert arrêté</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>En attente d&apos;envoi</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>La tâche n&apos;a pas atteint ces imprimantes :</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>Cochez les imprimantes qui doivent recevoir la tâche.</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>Aucune des imprimantes cochées n&apos;est inactive ; une tâche n&apos;est envoyée qu&apos;aux imprimantes inactives.</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>Aucune tâche ne peut être envoyée à une imprimante.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>La tour de nettoyage ne peut pas se placer ici : sa base dépasserait du plateau. Cliquez plus à l&apos;intérieur du plateau.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>La tour de nettoyage ne peut pas se placer ici : elle serait sur un modèle ou ses supports. Cliquez sur un espace libre du plateau.</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>Copies sans place libre sur le plateau : %1 sur %2. Elles se trouvent à côté du plateau.</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>Modèles qui ne tenaient pas sur le plateau : %1 sur %2. Ils dépassent du plateau.</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>Le plan de coupe ne traverse pas les modèles sélectionnés : il n&apos;y a rien à couper. Déplacez le plan dans les modèles.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Le nom du fichier est trop long.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>Une adresse e-mail contient un saut de ligne ou un chevron.</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>Aucun serveur de messagerie n&apos;est configuré : %1 n&apos;est qu&apos;un exemple.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>Le certificat du serveur de messagerie n&apos;est pas digne de confiance.</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>Le serveur de messagerie a refusé la demande (réponse %1).</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>La réponse du serveur de messagerie est incompréhensible.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>Le serveur de messagerie ne propose aucun chiffrement, le mot de passe n&apos;a donc pas été envoyé.</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>Le serveur de messagerie n&apos;a pas pu être joint en %1 ms.</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>Le serveur de messagerie n&apos;a pas répondu en %1 ms.</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>L&apos;envoi du message au serveur de messagerie a expiré au bout de %1 ms.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>Le serveur de messagerie a refusé la connexion.</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>L&apos;adresse du serveur de messagerie est introuvable.</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>Le serveur de messagerie a fermé la connexion.</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>La connexion au serveur de messagerie a échoué.</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>Le fichier joint %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>Seules les valeurs de %1 à %2 sont possibles ; %3 est utilisé.</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>Ce n&apos;est pas un nombre : saisissez une valeur de %1 à %2.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Rien de %3 n&apos;est imprimé entre %1 et %2 mm ; les parties au-dessus seraient imprimées dans le vide.</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Rien n&apos;est imprimé entre %1 et %2 mm ; les parties au-dessus reposent là sur des supports, séparées des parties en dessous.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Rien de %3 n&apos;est imprimé entre %1 et %2 mm ; les parties au-dessus reposent là sur des supports, séparées des parties en dessous.</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>Arrondi à %1, la valeur la plus proche que ce champ peut contenir.</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1 n&apos;est pas une adresse réseau valide.</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1 a refusé la connexion : aucune imprimante n&apos;accepte de connexion sur ce port.</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1 n&apos;a pas répondu. Vérifiez l&apos;adresse, que l&apos;imprimante est allumée et qu&apos;elle se trouve dans ce réseau.</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1 a accepté la connexion mais n&apos;a pas répondu comme une imprimante : vérifiez le port.</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>Fichier illisible</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>Le fichier d&apos;impression %1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>Cette impression ne peut pas être découpée : elle dépasse ce que la machine peut imprimer.</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>La tour de nettoyage dépasse du plateau.</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>Le radeau autour de la tour de nettoyage dépasse du plateau.</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>La bordure autour de la tour de nettoyage dépasse du plateau.</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>La jupe autour de la tour de nettoyage dépasse du plateau.</translation>
    </message>
    <message>
        <source>Beside the plate: %1</source>
        <translation>Hors du plateau : %1</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Skirt or Brim</source>
        <translation>Jupe ou bordure</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>La tour de nettoyage ne peut pas se placer ici : le radeau, la bordure ou la jupe que la découpe pose autour d&apos;elle dépasserait du plateau. Cliquez plus à l&apos;intérieur du plateau.</translation>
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
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</source>
        <translation>L&apos;image a trop peu de pixels pour cette forme : elle mesure %1 x %2 pixels. Utilisez une image plus grande.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>La page web %1 n&apos;a pas pu être ouverte : aucun navigateur web n&apos;a pu être lancé.</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>Ne lit plus</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>L&apos;imprimante n&apos;a rien reçu pendant %1 s.</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>il n&apos;a cessé de changer pendant sa copie</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>(la partie en X de %1 à %2 mm, Y de %3 à %4 mm)</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>Entre %1 et %2 mm, les parties au-dessus reposent uniquement sur des supports.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>Rien de %3 n&apos;est imprimé entre %1 et %2 mm ; les parties au-dessus reposent uniquement sur des supports.</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>La ligne de purge à Y %1 mm, de X %2 à %3 mm, passe sous ce qu’imprime la première couche, et il en irait de même le long de l’autre bord du plateau : la première couche s’imprime par-dessus. Éloignez les modèles du bord avant ou arrière du plateau.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>« %1 » n'a pas été exécuté : un modèle pour lequel la commande avait été choisie n'est plus sur le plateau.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>« %1 » n'a pas été exécuté : un modèle pour lequel la commande avait été choisie a été modifié entre-temps.</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>%1 est introuvable : le fichier a été déplacé ou supprimé depuis sa dernière ouverture.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>« %1 » n'a pas été exécuté : le plateau a été modifié entre-temps.</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>Température de refroidissement droite</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>Température de refroidissement gauche</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation>Matériau personnalisé</translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation>PLA conducteur</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>Filament flexible</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>quality</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Arrière</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>Extrudeur (act.)</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>Extrudeur (cible)</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>Droit (act.)</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>Droit (cible)</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>Gauche (act.)</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>Gauche (cible)</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>Plateau (act.)</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>Plateau (cible)</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>Température de l&apos;extrudeur pendant l&apos;impression.</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>Une température de plateau adaptée améliore l&apos;adhérence et évite
que les grands modèles se déforment.</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>Durée de maintien pour l&apos;équilibre thermique avant le début de l&apos;impression.
À 0, l&apos;imprimante commence à imprimer dès qu&apos;elle atteint la
température visée.</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>Régler la température d&apos;impression selon les couches pour une meilleure qualité.</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>Choisir les modules qui régulent la température ; une fois ajoutés, ils agissent
pendant l&apos;impression.</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>La couche de début choisie pour la régulation de température est incluse.</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>La couche de fin choisie pour la régulation de température est incluse.</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>Épaisseur de chaque couche. Plus les couches sont fines, plus l&apos;impression
est longue et meilleur est le rendu du modèle.</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>Avec des couches fines, une première couche un peu plus épaisse améliore
l&apos;adhérence et compense un plateau imparfait.</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>Vitesse de base de l&apos;extrudeur pendant l&apos;extrusion, à partir de laquelle
les autres vitesses sont calculées.</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>Vitesse de l&apos;extrudeur lors des déplacements sans extrusion.</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>Vitesse de déplacement minimale pendant l&apos;extrusion.</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Limite la vitesse d&apos;impression de la première couche, ce qui améliore l&apos;adhérence.
Avec un radeau, cette limite ne s&apos;applique pas.</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Limite la vitesse de déplacement de la première couche, ce qui améliore l&apos;adhérence.
Avec un radeau, cette limite ne s&apos;applique pas.</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>Ralentit les premières couches pour améliorer le taux de réussite. Avec 3 couches
et 30 mm/s, les couches 2 à 4 sont imprimées à 30 mm/s.
La première couche n&apos;est pas concernée.
À 0, le réglage n&apos;a aucun effet.</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>Lorsque « Ralentir dans les surplombs » est activé, les lignes de la paroi 
sont réparties en groupes selon leur degré de surplomb. 
À chaque degré de surplomb correspond une vitesse d&apos;impression.</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>Longueur de filament retirée dans la buse avant un déplacement ou un changement
d&apos;extrudeur, pour éviter les fils et les coulures.</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>Réduit les rétractions, mais des fils apparaissent facilement sur les couches pleines du dessus.
Choisissez « Non » pour éviter ce problème.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>Nombre de lignes superposées formant la coque ; plus de lignes donnent une coque plus épaisse.</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>Chevauchement maximal autorisé des périmètres dans une paroi fine.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>Pourcentage de la vitesse d&apos;impression de base pour le périmètre extérieur.</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>Limite la vitesse d&apos;impression du périmètre extérieur.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>Pourcentage de la vitesse d&apos;impression de base pour les périmètres intérieurs
visibles une fois l&apos;impression terminée.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>Pourcentage de la vitesse d&apos;impression de base pour les périmètres intérieurs
invisibles une fois l&apos;impression terminée.</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>Détermine la règle de choix des points de départ des couches.</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>Les points de départ des couches sont alignés au plus près de l&apos;emplacement XY indiqué.</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>Utiliser en priorité un « point en retrait intérieur » comme point de départ, sinon le point
« au plus près d&apos;un emplacement ».</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>Les points de départ des couches sont répartis au hasard sur tout le modèle.</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>Coordonnée X sur laquelle les points de départ des couches sont alignés.</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>Coordonnée Y sur laquelle les points de départ des couches sont alignés.</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>Autorise le déplacement des points de départ si nécessaire, en choisissant un autre
point que « au plus près d&apos;un emplacement ».
« Non » est conseillé pour les reliefs debout.</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>Nombre de couches pleines sur la face supérieure du modèle.</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>Nombre de couches pleines sur la face inférieure du modèle.</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>Détermine le taux de remplissage de l&apos;intérieur du modèle.</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>Détermine le motif de remplissage de l&apos;intérieur du modèle. L&apos;hexagone est le plus
résistant, les lignes sont les plus rapides. Le triangle prend un peu plus
de temps que les lignes, mais lie mieux les couches entre elles.</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
Le remplissage 3D est une spirale en trois dimensions, surtout utile à faible densité ;
il est conseillé de désactiver alors la combinaison du remplissage.</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>Direction des trajets de remplissage de la première couche (toutes les couches
de remplissage en triangle ont la même direction).</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>Angle entre les trajets de remplissage de deux couches voisines.</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>Pourcentage de la largeur d&apos;extrusion qui chevauche entre remplissage et périmètres.</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>Permet d&apos;imprimer un modèle à paroi unique sans couture. Dans ce cas,
le nombre de périmètres est fixé à 1, la densité de remplissage est fixée à
0 et le nombre de couches pleines du dessus vaut 0 par défaut.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>Pourcentage de la vitesse d&apos;impression de base pour le remplissage plein du dessus et du dessous.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>Pourcentage de la vitesse d&apos;impression de base pour le remplissage intérieur.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>Combine le remplissage qui se chevauche pour imprimer plus vite.
Le remplissage devient plus épais, l&apos;épaisseur des périmètres ne
change pas. La hauteur de couche combinée du remplissage plein ne devrait pas
dépasser 0,2 mm.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>Combine le remplissage qui se chevauche pour imprimer plus vite.
Le remplissage devient plus épais, l&apos;épaisseur des périmètres ne
change pas. La hauteur de couche combinée du remplissage ne devrait pas
dépasser 0,36 mm.</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>Si la surface imprimée d&apos;une couche est inférieure à ce seuil, Quovin 3D Slicer
ne combine pas le remplissage de cette couche, afin d&apos;allonger son temps d&apos;impression
et de laisser refroidir le filament avant la couche suivante.</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>Force quelques couches pleines à intervalles réguliers pour rendre le modèle plus
solide. 0 signifie désactivé.</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>Nombre de couches pleines ajoutées.</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>Règle la densité de remplissage par plages de couches, pour renforcer
le modèle là où sa conception l&apos;exige. La densité réglée s&apos;applique
de la couche de début à la couche de fin.</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>Augmente la densité de remplissage pour renforcer le modèle lorsque la surface ou la largeur
est inférieure à la valeur réglée.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>Pourcentage de la vitesse d&apos;impression de base pour les supports linéaires.</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>Détermine l&apos;écart horizontal minimal entre le modèle et les supports,
pour qu&apos;ils se retirent plus facilement.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>Détermine l&apos;écart vertical entre le modèle et les supports, pour
qu&apos;ils se retirent plus facilement.</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>Détermine l&apos;écart vertical entre le radeau et les supports, pour
qu&apos;ils se retirent plus facilement.</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>Forme des trajets des supports linéaires : le zigzag se retire plus facilement,
la grille donne une structure plus stable.</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>Densité des trajets de support : une densité plus élevée donne un support plus
stable, mais allonge l&apos;impression et consomme plus de filament.</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>Espacement des trajets de support voisins. Un espacement réduit soutient mieux
la surface, mais allonge l&apos;impression et rend le retrait plus difficile.</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>Angle entre les trajets des supports et les trajets de remplissage de la première couche.</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>Une épaisseur plus grande donne des supports plus solides, une épaisseur plus faible
des supports faciles à retirer.</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>Un dessus plein des supports linéaires améliore l&apos;interface entre le
modèle et les supports, mais rend les supports plus difficiles à retirer.</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>Étend les supports horizontalement pour éviter un manque de support au bord du modèle.</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>Imprimer le contour des zones de support linéaire ? Le contour évite des zones
incomplètes ; sans lui, les supports se détachent mieux.</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>Une plaque de base sous les supports stabilise leur impression.</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>Plus la densité de la plaque de base est élevée, plus elle est solide et plus l&apos;impression est longue.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>Pourcentage de la vitesse d&apos;impression de base pour les supports arborescents.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>Nombre de lignes superposées formant l&apos;enveloppe des supports arborescents.
Plus de lignes donnent une enveloppe plus épaisse.</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>Règle automatiquement le saut en Z. L&apos;extrudeur monte ou le plateau descend
pendant les déplacements, pour que l&apos;extrudeur ne renverse pas
les supports arborescents.</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>Crée un radeau sous le modèle, qui améliore l&apos;adhérence et compense un plateau imparfait.</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>Décalage du radeau par rapport au contour de la première couche du modèle.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>Détermine l&apos;écart vertical entre le modèle et le radeau, pour que le radeau se retire plus facilement.</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>Règle le taux d&apos;extrusion de la première couche ; plus il est élevé,
meilleure est la première couche et plus le radeau est difficile à retirer.</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>Limite la vitesse d&apos;impression de la première couche sur le radeau pour que le modèle y adhère mieux.</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>Une couche inférieure plus haute améliore l&apos;adhérence sur un plateau imparfait.
Avec un plateau très chaud, un radeau plus épais isole aussi mieux.</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>Des trajets plus larges à la base collent mieux le radeau au plateau,
mais exigent une vitesse d&apos;impression plus faible.</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>Plus la densité est élevée, mieux le radeau adhère au
plateau, mais plus l&apos;impression est longue.</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>Plus la couche est haute et l&apos;extrusion large, plus la vitesse doit être faible,
sinon l&apos;extrudeur ne pourra pas extruder à temps.</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>Épaisseur des couches intermédiaires du radeau (couches de transition).</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>Nombre de couches intermédiaires du radeau (couches de transition).</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>Plus la vitesse est faible, mieux la couche de transition adhère à la couche inférieure,
mais plus l&apos;impression est longue.</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>Épaisseur des couches pleines du dessus du radeau.</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>Nombre de couches supérieures du radeau ; si le plateau est à plus de %1,
il est conseillé d&apos;imprimer plus de couches pour une meilleure isolation thermique.</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>Plus la vitesse est faible, plus le dessus du radeau est lisse, mais plus
l&apos;impression est longue.</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>Imprime un trajet d&apos;extrusion supplémentaire avant le modèle pour stabiliser l&apos;extrusion ensuite.</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>Détermine l&apos;espace entre le trajet de pré-extrusion et le contour de la première couche du modèle.</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>Détermine la longueur du trajet de pré-extrusion.</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>Vitesse de pré-extrusion du filament.</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>Crée une paroi autour du modèle pour essuyer les coulures de l&apos;extrudeur inactif.
Conseillé pour l&apos;impression à deux extrudeurs.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>Nombre de lignes superposées formant la paroi. Plus de lignes donnent
une paroi plus solide, mais allongent l&apos;impression.</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>Détermine l&apos;espace entre le modèle et la paroi.</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>Vitesse d&apos;impression de la paroi.</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>Étend le contour des couches inférieures du modèle en une bordure qui aide
à ancrer les bords du modèle au plateau et évite le gauchissement.</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>Surface de contact entre le modèle et le plateau. Si elle est
inférieure à cette valeur, une bordure est ajoutée automatiquement.</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>Largeur de la bordure : plus elle est large, plus elle est stable,
mais plus l&apos;impression est longue.</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>Un écart réduit renforce la liaison,
un écart plus grand facilite le retrait.</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>Plus la bordure a de couches, mieux les bords du modèle sont ancrés,
mais plus elle est difficile à retirer.</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>Vitesse d&apos;impression de la bordure.</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>Largeur du trajet d&apos;extrusion. La valeur par défaut, 0,4 mm, est égale au diamètre de la buse.</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>Détermine la résolution des trajets d&apos;extrusion pour un modèle trop détaillé. Plus la valeur est grande,
plus la résolution des coordonnées est faible, mais plus l&apos;extrusion est précise.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>Multiplicateur d&apos;extrusion de tous les mouvements d&apos;extrusion.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>Multiplicateur d&apos;extrusion des mouvements d&apos;extrusion de la première couche.</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>Repasse une fois de plus sur la surface supérieure en extrudant très peu
de matière. Le plastique du dessus fond davantage, ce qui donne
une surface plus lisse. La pression dans la buse reste élevée pour
que les creux de la surface se remplissent de matière.</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>Fait trembler la buse au hasard pendant l&apos;impression de la paroi extérieure, pour que la surface
ait un aspect rugueux et irrégulier.</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>Rendre irréguliers seulement les contours extérieurs des pièces, pas leurs trous.</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>Amplitude du tremblement ; il est conseillé de la garder inférieure à la largeur de la paroi
extérieure, car les parois intérieures ne changent pas.</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>Distance moyenne entre les points aléatoires ajoutés sur chaque segment.
Les points d&apos;origine du polygone sont supprimés : une grande valeur
réduit donc la résolution. Cette valeur doit dépasser la moitié de
l&apos;épaisseur de la surface irrégulière.</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>Capacité de la buse à extruder de la matière en un temps donné.
Chaque matériau a ses propres valeurs ; un débit plus élevé
permet des vitesses d&apos;impression plus élevées.</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>Règle le moment où le ventilateur de refroidissement s&apos;allume.</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>Règle des vitesses de ventilation différentes selon la structure des couches.
Adapter le flux d&apos;air au modèle améliore le refroidissement.</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>Règle l&apos;état du ventilateur situé à l&apos;arrière de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>Si la surface imprimée d&apos;une couche est inférieure au seuil, l&apos;imprimante
ralentit pour laisser au filament le temps de refroidir.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>Si la surface imprimée d&apos;une couche est inférieure au seuil, l&apos;imprimante
attend pour laisser au filament le temps de refroidir. Elle n&apos;attend pas
si le seuil de surface pour attendre vaut 0.</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>Durée d&apos;attente maximale pour le refroidissement du filament.</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>Compense la taille du modèle sur l&apos;axe %1 : une valeur positive agrandit,
une valeur négative réduit.</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>Ajuste les trajets d&apos;extrusion pour compenser les erreurs d&apos;impression.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Ajuste le diamètre extérieur du modèle : une valeur positive agrandit la cote,
une valeur négative la réduit.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Ajuste le diamètre intérieur du modèle : une valeur positive agrandit la cote,
une valeur négative la réduit.</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>Vitesse d&apos;impression de la tour de nettoyage.</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>Soutient le modèle par des branches qui partent du bas ; adapté aux
surfaces irrégulières, consomme peu de filament.</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>Des piliers délimitent la zone à soutenir, où des supports linéaires sont
générés après la découpe ; adapté aux grandes surfaces
planes, consomme plus de filament.</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>Paramètre qui détermine si une surface du modèle a besoin de
supports. Plus la valeur est élevée, moins il y a de supports.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diamètre des tiges de support : plus il est grand,
plus le support est solide et difficile à retirer.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diamètre de la base des tiges : plus il est grand, mieux
les supports adhèrent au plateau, mais plus ils sont difficiles à retirer.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Hauteur de la base renforcée du support : plus elle est haute,
plus le pied du support est solide et difficile à retirer.</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>Taille des piliers qui délimitent la zone de support. Plus les piliers sont
petits, plus la zone est précise, mais plus les supports automatiques
 et la découpe sont longs, et plus l&apos;ajout ou la suppression manuels sont malaisés.</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>Ne créer que les supports qui reposent sur le plateau.</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Après la coupe, les nouveaux modèles restent à leur position d&apos;origine
et ne sont plus déplacés automatiquement.</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>Optimise les trajets de l&apos;outil et réduit leur portée pour
mieux imprimer les parties en l&apos;air.</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>Si la surface en l&apos;air est inférieure au seuil indiqué,
la fonction de pont n&apos;est pas utilisée.</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>Rapport entre la vitesse d&apos;impression des ponts et la vitesse de référence.</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>Monte l&apos;extrudeur ou descend le plateau pendant les déplacements pour éviter
que l&apos;extrudeur heurte le modèle.</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>Hauteur dont l&apos;extrudeur monte ou le plateau
descend pendant les déplacements de l&apos;extrudeur.</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>Si la distance de déplacement est inférieure à la valeur indiquée,
aucun saut en Z n&apos;est effectué.</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>Imprime entièrement un modèle, puis le suivant. Cela réduit les fils
dus aux allers-retours de la buse entre les modèles.</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>Distance maximale entre le centre de la buse et le bord de l&apos;extrudeur. 
Pour éviter les collisions entre l&apos;extrudeur et les modèles, 
l&apos;espacement des modèles doit dépasser cette distance. Si un radeau ou une bordure
est activé, l&apos;espacement doit encore augmenter 
de la largeur maximale du radeau ou de la bordure.</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>Distance minimale entre le bas de la buse et la vis de l&apos;axe Y. 
Pour éviter les collisions entre le portique et les modèles, un seul
modèle peut dépasser cette hauteur.</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>Fichier modèle</translation>
    </message>
</context>
<context>
    <name>unit</name>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.quovin3d.example&quot;&gt;www.quovin3d.example</source>
        <translation>&lt;a href=&quot;https://www.quovin3d.example&quot;&gt;www.quovin3d.example</translation>
    </message>
</context>
</TS>
