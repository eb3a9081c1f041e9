<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccountInfo</name>
    <message>
        <source>  ·  Velmora included</source>
        <translation>  ·  Velmora inclus</translation>
    </message>
</context>
<context>
    <name>Background</name>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Gris clair</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit Slide</source>
        <translation>Ajuster la diapositive</translation>
    </message>
    <message>
        <source>  Nothing to paste</source>
        <translation>  Rien à coller</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: zarovu [QT-OPTION...]
       zarovu --export-pdf|--export-pptx|--export-odp FILE [--document ID]
       zarovu --import FILE
       zarovu --version | --help

Velmora Zarovu, the presentation editor of a Velmora service.

Without options it opens the editor window. When no sign-in is kept in the
desktop credential store, it first asks for your work e-mail and password;
the sign-in is then kept there for the next start.

Options:
  --export-pdf FILE   write a presentation to FILE as PDF, without a window,
                      signed in with the kept sign-in, and exit: 0 once the
                      file is in place, 1 when it failed, 2 for arguments
                      that are not understood
  --export-pptx FILE  the same as a PowerPoint presentation (.pptx), and
  --export-odp FILE   as an OpenDocument presentation (.odp): editable text,
                      shapes, pictures and notes
  --document ID       with an export: the presentation with this id
                      (default: the first one the service lists)
  --import FILE       make the .pptx or .odp FILE a new presentation on the
                      service, with its pictures, and exit: its id goes to
                      standard output and what was left out to standard
                      error; exit codes as for --export-pdf
  --version           print the version and exit
  -h, --help          print this help and exit

Qt&apos;s own options, such as -platform NAME or -style NAME, are accepted too.

Environment:
  VELMORA_API         base URL of the service, for example
                      http://127.0.0.1:8750 (default: the built-in one)
  ZAROVU_TRACE_STARTUP  when set (and not 0), print start-up milestones on
                      standard error
</source>
        <translation>Utilisation : zarovu [OPTION-QT...]
              zarovu --export-pdf|--export-pptx|--export-odp FICHIER [--document ID]
              zarovu --import FICHIER
              zarovu --version | --help

Velmora Zarovu, l’éditeur de présentations d’un service Velmora.

Sans option, il ouvre la fenêtre de l’éditeur. Si aucune connexion n’est
conservée dans le trousseau du bureau, il demande d’abord votre adresse
e-mail professionnelle et votre mot de passe ; la connexion y est ensuite
conservée pour le prochain démarrage.

Options :
  --export-pdf FICHIER   écrire une présentation en PDF dans FICHIER, sans
                         fenêtre, avec la connexion conservée, puis quitter :
                         0 une fois le fichier en place, 1 en cas d’échec,
                         2 pour des arguments non compris
  --export-pptx FICHIER  de même en présentation PowerPoint (.pptx), et
  --export-odp FICHIER   en présentation OpenDocument (.odp) : texte
                         modifiable, formes, images et notes
  --document ID          avec un export : la présentation de cet identifiant
                         (par défaut : la première que liste le service)
  --import FICHIER       faire du FICHIER .pptx ou .odp une nouvelle
                         présentation sur le service, avec ses images, puis
                         quitter : son identifiant va sur la sortie standard
                         et ce qui a été laissé de côté sur la sortie d’erreur ;
                         codes de sortie comme pour --export-pdf
  --version              afficher la version et quitter
  -h, --help             afficher cette aide et quitter

Les options propres à Qt, comme -platform NOM ou -style NOM, sont aussi
acceptées.

Environnement :
  VELMORA_API            URL de base du service, par exemple
                         http://127.0.0.1:8750 (par défaut : celle intégrée)
  ZAROVU_TRACE_STARTUP   si définie (et différente de 0), affiche les étapes
                         du démarrage sur la sortie d’erreur
</translation>
    </message>
</context>
<context>
    <name>CommandLineExport</name>
    <message>
        <source>the service refused the stored sign-in; start zarovu and sign in</source>
        <translation>le service a refusé la connexion enregistrée ; lancez zarovu et connectez-vous</translation>
    </message>
    <message>
        <source>the service has no such presentation</source>
        <translation>le service n’a pas cette présentation</translation>
    </message>
    <message>
        <source>the service answered with status %1</source>
        <translation>le service a répondu avec le statut %1</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>le service n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>le service n’a pas pu être joint</translation>
    </message>
    <message>
        <source>the list of presentations could not be read: %1</source>
        <translation>la liste des présentations n’a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>the presentation could not be opened: %1</source>
        <translation>la présentation n’a pas pu être ouverte : %1</translation>
    </message>
    <message>
        <source>the account holds no presentation</source>
        <translation>le compte ne contient aucune présentation</translation>
    </message>
    <message>
        <source>no presentation with the id &quot;%1&quot;</source>
        <translation>aucune présentation avec l’identifiant « %1 »</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>exporté vers %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot;</source>
        <translation>argument inconnu « %1 »</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>not signed in; start zarovu and sign in first</source>
        <translation>non connecté ; lancez zarovu et connectez-vous d’abord</translation>
    </message>
    <message>
        <source>only one of --export-pdf, --export-pptx and --export-odp may be given</source>
        <translation>une seule des options --export-pdf, --export-pptx et --export-odp peut être donnée</translation>
    </message>
</context>
<context>
    <name>CommandLineImport</name>
    <message>
        <source>usage: zarovu --import FILE</source>
        <translation>usage : zarovu --import FICHIER</translation>
    </message>
    <message>
        <source>not signed in; start zarovu and sign in first</source>
        <translation>non connecté ; lancez zarovu et connectez-vous d’abord</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 n’a pas été importé : %2</translation>
    </message>
</context>
<context>
    <name>DeckExport</name>
    <message>
        <source>, but 1 picture could not be had and is drawn as a placeholder</source>
        <translation>, mais 1 image n’a pas pu être obtenue et est remplacée par un espace réservé</translation>
    </message>
    <message numerus="yes">
        <source>, but %n pictures could not be had and are drawn as placeholders</source>
        <translation>
            <numerusform>, mais %n image n’a pas pu être obtenue et est remplacée par un espace réservé</numerusform>
            <numerusform>, mais %n images n’ont pas pu être obtenues et sont remplacées par des espaces réservés</numerusform>
        </translation>
    </message>
    <message>
        <source>there is nothing to export</source>
        <translation>il n’y a rien à exporter</translation>
    </message>
    <message>
        <source>no new page could be started</source>
        <translation>aucune nouvelle page n’a pu être commencée</translation>
    </message>
    <message>
        <source>the output could not be started</source>
        <translation>la sortie n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>l’imprimante a signalé une erreur</translation>
    </message>
    <message>
        <source>the file could not be put in place</source>
        <translation>le fichier n’a pas pu être mis en place</translation>
    </message>
    <message>
        <source>a picture of that size cannot be made</source>
        <translation>une image de cette taille ne peut pas être créée</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>l’image n’a pas pu être dessinée</translation>
    </message>
    <message>
        <source>a picture holds one slide</source>
        <translation>une image contient une seule diapositive</translation>
    </message>
</context>
<context>
    <name>DocLabels</name>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source> (last saved %1)</source>
        <translation> (dernier enregistrement %1)</translation>
    </message>
    <message>
        <source>%1 — shared by %2</source>
        <translation>%1 — partagée par %2</translation>
    </message>
</context>
<context>
    <name>DocumentClient</name>
    <message>
        <source>Untitled presentation</source>
        <translation>Présentation sans titre</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>  Saving… (pictures %1 of %2)</source>
        <translation>  Enregistrement… (images %1 sur %2)</translation>
    </message>
    <message>
        <source>  Opening…</source>
        <translation>  Ouverture…</translation>
    </message>
    <message>
        <source>  Saving…</source>
        <translation>  Enregistrement…</translation>
    </message>
    <message>
        <source>  Saved</source>
        <translation>  Enregistré</translation>
    </message>
    <message>
        <source>  Not opened: “%1” kept</source>
        <translation>  Non ouvert : « %1 » conservé</translation>
    </message>
    <message>
        <source>  Opened</source>
        <translation>  Ouvert</translation>
    </message>
    <message>
        <source>  Can&apos;t reach the service</source>
        <translation>  Impossible de joindre le service</translation>
    </message>
    <message>
        <source>  Couldn&apos;t open the presentation</source>
        <translation>  Impossible d’ouvrir la présentation</translation>
    </message>
    <message>
        <source>  Couldn&apos;t create the presentation</source>
        <translation>  Impossible de créer la présentation</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save the presentation</source>
        <translation>  Impossible d’enregistrer la présentation</translation>
    </message>
    <message>
        <source>  Couldn&apos;t rename the presentation</source>
        <translation>  Impossible de renommer la présentation</translation>
    </message>
    <message>
        <source>  Couldn&apos;t delete the presentation</source>
        <translation>  Impossible de supprimer la présentation</translation>
    </message>
    <message>
        <source>  Not saved: changed elsewhere</source>
        <translation>  Non enregistré : modifié ailleurs</translation>
    </message>
    <message>
        <source>  No presentation is open</source>
        <translation>  Aucune présentation n’est ouverte</translation>
    </message>
    <message>
        <source>  Renaming…</source>
        <translation>  Renommage…</translation>
    </message>
    <message>
        <source>  Renamed; the title is stored with the next save</source>
        <translation>  Renommée ; le titre sera enregistré avec le prochain enregistrement</translation>
    </message>
    <message>
        <source>  Renamed</source>
        <translation>  Renommée</translation>
    </message>
    <message>
        <source>  Deleting…</source>
        <translation>  Suppression…</translation>
    </message>
    <message>
        <source>  Deleted</source>
        <translation>  Supprimé</translation>
    </message>
    <message>
        <source>  View only: this presentation is shared with you to view, so it cannot be saved</source>
        <translation>  Lecture seule : cette présentation est partagée avec vous en lecture, elle ne peut donc pas être enregistrée</translation>
    </message>
    <message>
        <source>  Opened — View only</source>
        <translation>  Ouverte — Lecture seule</translation>
    </message>
    <message>
        <source>  Not saved: this presentation is now shared with you to view only. Your edits are kept for recovery.</source>
        <translation>  Non enregistrée : cette présentation n’est plus partagée avec vous qu’en lecture. Vos modifications sont conservées pour être récupérées.</translation>
    </message>
    <message>
        <source>  Not saved: this presentation is no longer shared with you. Your edits are kept for recovery.</source>
        <translation>  Non enregistrée : cette présentation n’est plus partagée avec vous. Vos modifications sont conservées pour être récupérées.</translation>
    </message>
    <message>
        <source>  Deleted elsewhere</source>
        <translation>  Supprimée ailleurs</translation>
    </message>
    <message>
        <source>%1 as a new presentation (the original can no longer be opened)</source>
        <translation>%1 comme nouvelle présentation (l’original ne peut plus être ouvert)</translation>
    </message>
</context>
<context>
    <name>DocumentQuestionBoxes</name>
    <message>
        <source>Save changes to “%1”?</source>
        <translation>Enregistrer les modifications de « %1 » ?</translation>
    </message>
    <message>
        <source>%1 was changed elsewhere since you opened it.</source>
        <translation>%1 a été modifié ailleurs depuis que vous l’avez ouvert.</translation>
    </message>
    <message>
        <source>Save your version as a new presentation, or overwrite the other changes?</source>
        <translation>Enregistrer votre version comme nouvelle présentation ou écraser les autres modifications ?</translation>
    </message>
    <message>
        <source>Save as New</source>
        <translation>Enregistrer comme nouvelle</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Delete “%1”? It can&apos;t be undone.</source>
        <translation>Supprimer « %1 » ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1?</source>
        <translation>Restaurer les modifications non enregistrées de %1 ?</translation>
    </message>
</context>
<context>
    <name>DriveDialog</name>
    <message>
        <source>No files in your Stowra yet.</source>
        <translation>Aucun fichier dans votre Stowra pour l’instant.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach your Stowra. Try again later.</source>
        <translation>Impossible de joindre votre Stowra. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>  Saved to Stowra</source>
        <translation>  Enregistré dans Stowra</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save to Stowra</source>
        <translation>  Impossible d’enregistrer dans Stowra</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save to Stowra: the presentation wasn&apos;t saved</source>
        <translation>  Impossible d’enregistrer dans Stowra : la présentation n’a pas été enregistrée</translation>
    </message>
    <message>
        <source>  Couldn&apos;t open the file from Stowra</source>
        <translation>  Impossible d’ouvrir le fichier depuis Stowra</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save current to Drive</source>
        <translation>Enregistrer l’actuelle dans Drive</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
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
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>New Deck</source>
        <translation>Nouvelle présentation</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <source>Export as PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Save every slide as a page of a PDF</source>
        <translation>Enregistrer chaque diapositive comme une page d’un PDF</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print the slides</source>
        <translation>Imprimer les diapositives</translation>
    </message>
    <message>
        <source>Export slide as PNG…</source>
        <translation>Exporter la diapositive en PNG…</translation>
    </message>
    <message>
        <source>Save the current slide as a picture</source>
        <translation>Enregistrer la diapositive actuelle comme image</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit Velmora Zarovu</source>
        <translation>Quitter Velmora Zarovu</translation>
    </message>
    <message>
        <source>Open presentation…</source>
        <translation>Ouvrir une présentation…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete presentation…</source>
        <translation>Supprimer la présentation…</translation>
    </message>
    <message>
        <source>New Slide</source>
        <translation>Nouvelle diapositive</translation>
    </message>
    <message>
        <source>Add slide</source>
        <translation>Ajouter une diapositive</translation>
    </message>
    <message>
        <source>Duplicate slide</source>
        <translation>Dupliquer la diapositive</translation>
    </message>
    <message>
        <source>Delete slide</source>
        <translation>Supprimer la diapositive</translation>
    </message>
    <message>
        <source>↑ Up</source>
        <translation>↑ Monter</translation>
    </message>
    <message>
        <source>Move slide up</source>
        <translation>Monter la diapositive</translation>
    </message>
    <message>
        <source>↓ Down</source>
        <translation>↓ Descendre</translation>
    </message>
    <message>
        <source>Move slide down</source>
        <translation>Descendre la diapositive</translation>
    </message>
    <message>
        <source>B</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Grow font</source>
        <translation>Agrandir la police</translation>
    </message>
    <message>
        <source>Shrink font</source>
        <translation>Réduire la police</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Font/fill color</source>
        <translation>Couleur de police/remplissage</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Insérer du texte</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Insert rectangle</source>
        <translation>Insérer un rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Insert ellipse</source>
        <translation>Insérer une ellipse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Insert line</source>
        <translation>Insérer une ligne</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <translation>Thème %1</translation>
    </message>
    <message>
        <source>From Start</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Present from slide 1</source>
        <translation>Présenter à partir de la diapositive 1</translation>
    </message>
    <message>
        <source>From Current</source>
        <translation>À partir de la diapositive actuelle</translation>
    </message>
    <message>
        <source>Present from current slide</source>
        <translation>Présenter à partir de la diapositive actuelle</translation>
    </message>
    <message>
        <source>Presenter View</source>
        <translation>Mode Présentateur</translation>
    </message>
    <message>
        <source>Present from current slide with the presenter view</source>
        <translation>Présenter à partir de la diapositive actuelle avec le mode Présentateur</translation>
    </message>
    <message>
        <source>Use Second Screen</source>
        <translation>Utiliser le second écran</translation>
    </message>
    <message>
        <source>With a second screen attached, show the slides there and the presenter view here</source>
        <translation>Avec un second écran branché, y afficher les diapositives et le mode Présentateur ici</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Apply theme colours to text</source>
        <translation>Appliquer les couleurs du thème au texte</translation>
    </message>
    <message>
        <source>Give text whose colour nobody chose the colour that reads on its slide</source>
        <translation>Donner au texte dont personne n’a choisi la couleur celle qui se lit bien sur sa diapositive</translation>
    </message>
    <message>
        <source>New slide from the %1 layout</source>
        <translation>Nouvelle diapositive avec la disposition %1</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Partager…</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Remplacer…</translation>
    </message>
    <message>
        <source>Export as PowerPoint (.pptx)…</source>
        <translation>Exporter en PowerPoint (.pptx)…</translation>
    </message>
    <message>
        <source>Save the presentation for other editors, as .pptx</source>
        <translation>Enregistrer la présentation pour d’autres éditeurs, en .pptx</translation>
    </message>
    <message>
        <source>Export as OpenDocument (.odp)…</source>
        <translation>Exporter en OpenDocument (.odp)…</translation>
    </message>
    <message>
        <source>Save the presentation for other editors, as .odp</source>
        <translation>Enregistrer la présentation pour d’autres éditeurs, en .odp</translation>
    </message>
    <message>
        <source>Import presentation…</source>
        <translation>Importer une présentation…</translation>
    </message>
    <message>
        <source>Make a .pptx or .odp file a new presentation on the service</source>
        <translation>Faire d’un fichier .pptx ou .odp une nouvelle présentation sur le service</translation>
    </message>
    <message>
        <source>Export as PDF, print, save the slide as a picture, or export for other editors</source>
        <translation>Exporter en PDF, imprimer, enregistrer la diapositive en image ou exporter pour d’autres éditeurs</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous match (Shift+Return)</source>
        <translation>Occurrence précédente (Maj+Entrée)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next match (Return)</source>
        <translation>Occurrence suivante (Entrée)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucune occurrence</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 occurrence</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 occurrences</translation>
    </message>
    <message>
        <source>1 replaced</source>
        <translation>1 remplacée</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 remplacées</translation>
    </message>
</context>
<context>
    <name>FormatBar</name>
    <message>
        <source>Text formatting</source>
        <translation>Mise en forme du texte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>%1 is not installed on this computer: a similar font is shown</source>
        <translation>%1 n’est pas installée sur cet ordinateur : une police semblable est affichée</translation>
    </message>
</context>
<context>
    <name>InsertCommands</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Nouveau texte</translation>
    </message>
</context>
<context>
    <name>Interchange</name>
    <message>
        <source>The presentation could not be put together.</source>
        <translation>La présentation n’a pas pu être assemblée.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The file is not a zip archive, or its directory is damaged.</source>
        <translation>Le fichier n’est pas une archive zip, ou son répertoire est endommagé.</translation>
    </message>
    <message>
        <source>The archive&apos;s directory is damaged.</source>
        <translation>Le répertoire de l’archive est endommagé.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 members.</source>
        <translation>L’archive contient plus de %1 éléments.</translation>
    </message>
    <message>
        <source>The archive names a member outside itself: %1</source>
        <translation>L’archive nomme un élément hors d’elle-même : %1</translation>
    </message>
    <message>
        <source>The archive holds two members named %1.</source>
        <translation>L’archive contient deux éléments nommés %1.</translation>
    </message>
    <message>
        <source>The file lacks its part %1.</source>
        <translation>Il manque au fichier sa partie %1.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 cannot be read.</source>
        <translation>L’élément %1 de l’archive ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The archive inflates beyond what a presentation holds.</source>
        <translation>L’archive se décompresse au-delà de ce que contient une présentation.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 cannot be found.</source>
        <translation>L’élément %1 de l’archive est introuvable.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 is damaged.</source>
        <translation>L’élément %1 de l’archive est endommagé.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 inflates beyond what a presentation holds (a zip bomb?).</source>
        <translation>L’élément %1 de l’archive se décompresse au-delà de ce que contient une présentation (une bombe zip ?).</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 is damaged (its checksum is wrong).</source>
        <translation>L’élément %1 de l’archive est endommagé (sa somme de contrôle est fausse).</translation>
    </message>
    <message>
        <source>The picture %1 is not the %2 picture its name says.</source>
        <translation>L’image %1 n’est pas l’image %2 que son nom indique.</translation>
    </message>
    <message>
        <source>The picture %1 says it is %2 × %3 pixels, more than a slide can show.</source>
        <translation>L’image %1 indique %2 × %3 pixels, plus qu’une diapositive ne peut afficher.</translation>
    </message>
    <message>
        <source>A picture is named outside the file: %1</source>
        <translation>Une image est nommée hors du fichier : %1</translation>
    </message>
    <message>
        <source>A slide holds more than %1 shapes.</source>
        <translation>Une diapositive contient plus de %1 formes.</translation>
    </message>
    <message>
        <source>A slide nests its groups too deeply.</source>
        <translation>Une diapositive imbrique ses groupes trop profondément.</translation>
    </message>
    <message>
        <source>The file is an OpenDocument file, but not a presentation.</source>
        <translation>Le fichier est un fichier OpenDocument, mais pas une présentation.</translation>
    </message>
    <message>
        <source>The part %1 refers outside the file: %2</source>
        <translation>La partie %1 renvoie hors du fichier : %2</translation>
    </message>
    <message>
        <source>The slide %1 has no content.</source>
        <translation>La diapositive %1 n’a pas de contenu.</translation>
    </message>
    <message>
        <source>The file is not a PowerPoint presentation (it may be another Office document).</source>
        <translation>Le fichier n’est pas une présentation PowerPoint (c’est peut-être un autre document Office).</translation>
    </message>
    <message>
        <source>The presentation lists a slide it does not hold.</source>
        <translation>La présentation liste une diapositive qu’elle ne contient pas.</translation>
    </message>
    <message>
        <source>This is a PDF document, not a presentation: it cannot be imported.</source>
        <translation>Ceci est un document PDF, pas une présentation : il ne peut pas être importé.</translation>
    </message>
    <message>
        <source>This is neither a PowerPoint (.pptx) nor an OpenDocument (.odp) presentation.</source>
        <translation>Ceci n’est ni une présentation PowerPoint (.pptx) ni une présentation OpenDocument (.odp).</translation>
    </message>
    <message>
        <source>The archive is neither a PowerPoint (.pptx) nor an OpenDocument (.odp) presentation.</source>
        <translation>L’archive n’est ni une présentation PowerPoint (.pptx) ni une présentation OpenDocument (.odp).</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>1 chart</source>
        <translation>1 graphique</translation>
    </message>
    <message>
        <source>%1 charts</source>
        <translation>%1 graphiques</translation>
    </message>
    <message>
        <source>1 table</source>
        <translation>1 tableau</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 tableaux</translation>
    </message>
    <message>
        <source>1 SmartArt diagram</source>
        <translation>1 diagramme SmartArt</translation>
    </message>
    <message>
        <source>%1 SmartArt diagrams</source>
        <translation>%1 diagrammes SmartArt</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 vidéo</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 vidéos</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 son</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 sons</translation>
    </message>
    <message>
        <source>1 animated slide</source>
        <translation>1 diapositive animée</translation>
    </message>
    <message>
        <source>%1 animated slides</source>
        <translation>%1 diapositives animées</translation>
    </message>
    <message>
        <source>1 embedded object</source>
        <translation>1 objet incorporé</translation>
    </message>
    <message>
        <source>%1 embedded objects</source>
        <translation>%1 objets incorporés</translation>
    </message>
    <message>
        <source>1 other shape</source>
        <translation>1 autre forme</translation>
    </message>
    <message>
        <source>%1 other shapes</source>
        <translation>%1 autres formes</translation>
    </message>
    <message>
        <source>1 picture in another format</source>
        <translation>1 image dans un autre format</translation>
    </message>
    <message>
        <source>%1 pictures in other formats</source>
        <translation>%1 images dans d’autres formats</translation>
    </message>
    <message>
        <source>1 other transition</source>
        <translation>1 autre transition</translation>
    </message>
    <message>
        <source>%1 other transitions</source>
        <translation>%1 autres transitions</translation>
    </message>
    <message>
        <source>Imported 1 slide</source>
        <translation>1 diapositive importée</translation>
    </message>
    <message>
        <source>Imported %1 slides</source>
        <translation>%1 diapositives importées</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; left out: %2</source>
        <translation>%1 ; laissés de côté : %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The part %1 declares a document type, which a presentation never does: it is refused.</source>
        <translation>La partie %1 déclare un type de document, ce que ne fait jamais une présentation : elle est refusée.</translation>
    </message>
    <message>
        <source>The part %1 uses an undeclared entity.</source>
        <translation>La partie %1 utilise une entité non déclarée.</translation>
    </message>
    <message>
        <source>The part %1 holds too many elements.</source>
        <translation>La partie %1 contient trop d’éléments.</translation>
    </message>
    <message>
        <source>The part %1 nests its elements too deeply.</source>
        <translation>La partie %1 imbrique ses éléments trop profondément.</translation>
    </message>
    <message>
        <source>The part %1 is not well-formed XML (line %2: %3).</source>
        <translation>La partie %1 n’est pas du XML bien formé (ligne %2 : %3).</translation>
    </message>
    <message>
        <source>The part %1 is empty.</source>
        <translation>La partie %1 est vide.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Desktop language</source>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <source>No dictionaries installed</source>
        <translation>Aucun dictionnaire installé</translation>
    </message>
    <message>
        <source>The language the presentation is written in, for spelling</source>
        <translation>La langue de la présentation, pour l’orthographe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Can&apos;t reach the server. Check your connection.</source>
        <translation>Impossible de joindre le serveur. Vérifiez votre connexion.</translation>
    </message>
    <message>
        <source>The server didn&apos;t answer in time. Try again.</source>
        <translation>Le serveur n’a pas répondu à temps. Réessayez.</translation>
    </message>
    <message>
        <source>Sign in - Velmora Zarovu</source>
        <translation>Connexion - Velmora Zarovu</translation>
    </message>
    <message>
        <source>Sign in with your Orvane organization account</source>
        <translation>Connectez-vous avec le compte de votre organisation Orvane</translation>
    </message>
    <message>
        <source>Work email</source>
        <translation>Adresse e-mail professionnelle</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Enter your email and password.</source>
        <translation>Saisissez votre adresse e-mail et votre mot de passe.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Connexion en cours...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>  Color %1</source>
        <translation>  Couleur %1</translation>
    </message>
    <message>
        <source>More Colours</source>
        <translation>Autres couleurs</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Theme colours</source>
        <translation>Couleurs du thème</translation>
    </message>
    <message>
        <source>More colours…</source>
        <translation>Autres couleurs…</translation>
    </message>
    <message>
        <source>  Select an element first</source>
        <translation>  Sélectionnez d’abord un élément</translation>
    </message>
    <message>
        <source>  Theme applied to all slides</source>
        <translation>  Thème appliqué à toutes les diapositives</translation>
    </message>
    <message>
        <source>  Background set</source>
        <translation>  Arrière-plan défini</translation>
    </message>
    <message>
        <source>  Transition: %1</source>
        <translation>  Transition : %1</translation>
    </message>
    <message>
        <source>PNG picture, 1920 × 1080 (*.png)</source>
        <translation>Image PNG, 1920 × 1080 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 3840 × 2160 (*.png)</source>
        <translation>Image PNG, 3840 × 2160 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 1280 × 720 (*.png)</source>
        <translation>Image PNG, 1280 × 720 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 960 × 540 (*.png)</source>
        <translation>Image PNG, 960 × 540 (*.png)</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 - slide %2</source>
        <translation>%1 - diapositive %2</translation>
    </message>
    <message>
        <source>Export slide as PNG</source>
        <translation>Exporter la diapositive en PNG</translation>
    </message>
    <message>
        <source>  Exported to %1</source>
        <translation>  Exporté vers %1</translation>
    </message>
    <message>
        <source>  Printed</source>
        <translation>  Imprimé</translation>
    </message>
    <message>
        <source>  Slide saved as %1</source>
        <translation>  Diapositive enregistrée sous %1</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exporting page %1 of %2…</source>
        <translation>Exportation de la page %1 sur %2…</translation>
    </message>
    <message>
        <source>  Export cancelled</source>
        <translation>  Exportation annulée</translation>
    </message>
    <message>
        <source>  Export failed: %1</source>
        <translation>  Échec de l’exportation : %1</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>L’exportation a échoué : %1</translation>
    </message>
    <message>
        <source>  Text added</source>
        <translation>  Texte ajouté</translation>
    </message>
    <message>
        <source>  Rectangle added</source>
        <translation>  Rectangle ajouté</translation>
    </message>
    <message>
        <source>  Ellipse added</source>
        <translation>  Ellipse ajoutée</translation>
    </message>
    <message>
        <source>  Line added</source>
        <translation>  Ligne ajoutée</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>  Picture added</source>
        <translation>  Image ajoutée</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Open from / save to your Stowra</source>
        <translation>Ouvrir depuis / enregistrer dans votre Stowra</translation>
    </message>
    <message>
        <source>Font (selected)</source>
        <translation>Police (sélection)</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Themes (all slides)</source>
        <translation>Thèmes (toutes les diapositives)</translation>
    </message>
    <message>
        <source>Background (slide)</source>
        <translation>Arrière-plan (diapositive)</translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Transitions</translation>
    </message>
    <message>
        <source>Transition: %1</source>
        <translation>Transition : %1</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Start Slide Show</source>
        <translation>Démarrer le diaporama</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapositive %1</translation>
    </message>
    <message>
        <source>  Slide copied</source>
        <translation>  Diapositive copiée</translation>
    </message>
    <message>
        <source>  Slide cut</source>
        <translation>  Diapositive coupée</translation>
    </message>
    <message>
        <source>  No slides to paste</source>
        <translation>  Aucune diapositive à coller</translation>
    </message>
    <message>
        <source>  The slides on the clipboard could not be read</source>
        <translation>  Les diapositives du presse-papiers n’ont pas pu être lues</translation>
    </message>
    <message>
        <source>  Text already has the theme colours</source>
        <translation>  Le texte a déjà les couleurs du thème</translation>
    </message>
    <message>
        <source>  Theme colours applied to text</source>
        <translation>  Couleurs du thème appliquées au texte</translation>
    </message>
    <message>
        <source>New Slide from Layout</source>
        <translation>Nouvelle diapositive à partir d’une disposition</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Dispositions</translation>
    </message>
    <message>
        <source>Add a slide from a layout after the current one</source>
        <translation>Ajouter une diapositive à partir d’une disposition après l’actuelle</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>  The presentation is still being created; share it in a moment</source>
        <translation>  La présentation est encore en cours de création ; partagez-la dans un instant</translation>
    </message>
    <message>
        <source> — View only</source>
        <translation> — Lecture seule</translation>
    </message>
    <message>
        <source>“%1” was deleted elsewhere. Your edits are kept here.</source>
        <translation>« %1 » a été supprimée ailleurs. Vos modifications sont conservées ici.</translation>
    </message>
    <message>
        <source>Save as new</source>
        <translation>Enregistrer comme nouvelle</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Quelqu’un</translation>
    </message>
    <message>
        <source>%1 also changed 1 element you changed</source>
        <translation>%1 a aussi modifié 1 élément que vous avez modifié</translation>
    </message>
    <message>
        <source>%1 also changed %2 elements you changed</source>
        <translation>%1 a aussi modifié %2 éléments que vous avez modifiés</translation>
    </message>
    <message>
        <source>Show theirs</source>
        <translation>Afficher leur version</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Garder la mienne</translation>
    </message>
    <message>
        <source>Export as PowerPoint</source>
        <translation>Exporter en PowerPoint</translation>
    </message>
    <message>
        <source>PowerPoint presentation (*.pptx)</source>
        <translation>Présentation PowerPoint (*.pptx)</translation>
    </message>
    <message>
        <source>Export as OpenDocument</source>
        <translation>Exporter en OpenDocument</translation>
    </message>
    <message>
        <source>OpenDocument presentation (*.odp)</source>
        <translation>Présentation OpenDocument (*.odp)</translation>
    </message>
    <message>
        <source>Import presentation</source>
        <translation>Importer une présentation</translation>
    </message>
    <message>
        <source>Presentations (*.pptx *.odp)</source>
        <translation>Présentations (*.pptx *.odp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>  Couldn&apos;t import the presentation: %1</source>
        <translation>  Impossible d’importer la présentation : %1</translation>
    </message>
    <message>
        <source>The presentation was not imported. %1</source>
        <translation>La présentation n’a pas été importée. %1</translation>
    </message>
    <message>
        <source>  An import is under way</source>
        <translation>  Une importation est déjà en cours</translation>
    </message>
    <message>
        <source>  Imported as “%1”; not opened, “%2” kept</source>
        <translation>  Importée sous « %1 » ; non ouverte, « %2 » reste ouverte</translation>
    </message>
    <message>
        <source>“%1” was deleted elsewhere.</source>
        <translation>« %1 » a été supprimée ailleurs.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NotesDock</name>
    <message>
        <source>Hide the speaker notes</source>
        <translation>Masquer les notes du présentateur</translation>
    </message>
    <message>
        <source>Speaker Notes</source>
        <translation>Notes du présentateur</translation>
    </message>
</context>
<context>
    <name>NotesPane</name>
    <message>
        <source>Click to add speaker notes</source>
        <translation>Cliquez pour ajouter des notes du présentateur</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Open presentation</source>
        <translation>Ouvrir une présentation</translation>
    </message>
    <message>
        <source>Type to filter by title</source>
        <translation>Saisissez pour filtrer par titre</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Présentations</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Dernier enregistrement</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Partagées avec moi</translation>
    </message>
</context>
<context>
    <name>PastedPictures</name>
    <message>
        <source>The picture is too large to paste</source>
        <translation>L’image est trop grande pour être collée</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture cannot be read</source>
        <translation>L’image du presse-papiers ne peut pas être lue</translation>
    </message>
    <message>
        <source>The picture could not be kept in %1: %2</source>
        <translation>L’image n’a pas pu être conservée dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a picture</source>
        <translation>%1 n’est pas une image</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>PicturePlaceholder</name>
    <message>
        <source>Picture not shown: %1 is not on this computer, and its copy on the service cannot be had: %2</source>
        <translation>Image non affichée : %1 n’est pas sur cet ordinateur et sa copie sur le service est inaccessible : %2</translation>
    </message>
    <message>
        <source>Picture not shown: “%1” is not a file on this computer</source>
        <translation>Image non affichée : « %1 » n’est pas un fichier de cet ordinateur</translation>
    </message>
    <message>
        <source>Picture file missing: %1</source>
        <translation>Fichier image manquant : %1</translation>
    </message>
    <message>
        <source>Picture not shown: %1 is not a picture that can be shown</source>
        <translation>Image non affichée : %1 n’est pas une image affichable</translation>
    </message>
    <message>
        <source>Picture not shown yet: %1 is not on this computer, and its copy is being fetched from the service</source>
        <translation>Image pas encore affichée : %1 n’est pas sur cet ordinateur, sa copie est en cours de récupération depuis le service</translation>
    </message>
    <message>
        <source>Not on the service, so other computers cannot show it: </source>
        <translation>Absente du service, les autres ordinateurs ne peuvent donc pas l’afficher : </translation>
    </message>
</context>
<context>
    <name>PictureUploads</name>
    <message>
        <source>%1 is too large for the service: %2</source>
        <translation>%1 est trop volumineux pour le service : %2</translation>
    </message>
    <message>
        <source>, at most </source>
        <translation>, au plus </translation>
    </message>
    <message>
        <source>%1 is not a picture the service keeps (PNG, JPEG, GIF, BMP or WebP)</source>
        <translation>%1 n’est pas une image que le service conserve (PNG, JPEG, GIF, BMP ou WebP)</translation>
    </message>
    <message>
        <source>%1 does not fit in the account on the service%2</source>
        <translation>%1 ne tient pas dans le compte sur le service%2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 n’a pas pu être lu</translation>
    </message>
    <message>
        <source>%1 is too large to upload: %2, at most %3</source>
        <translation>%1 est trop volumineux pour être envoyé : %2, au plus %3</translation>
    </message>
    <message>
        <source>the service could not be asked for %1</source>
        <translation>le service n’a pas pu être interrogé sur %1</translation>
    </message>
    <message>
        <source>%1 changed or could not be read while it was saved</source>
        <translation>%1 a changé ou n’a pas pu être lu pendant l’enregistrement</translation>
    </message>
    <message>
        <source>%1 was not uploaded%2</source>
        <translation>%1 n’a pas été envoyé%2</translation>
    </message>
    <message>
        <source>, but %1 not uploaded (%2)</source>
        <translation>, mais %1 non envoyée(s) (%2)</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 image</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>; it goes up with the next save</source>
        <translation> ; elle sera envoyée au prochain enregistrement</translation>
    </message>
    <message>
        <source>; they go up with the next save</source>
        <translation> ; elles seront envoyées au prochain enregistrement</translation>
    </message>
    <message>
        <source>; 1 of them goes up with the next save</source>
        <translation> ; 1 d’entre elles sera envoyée au prochain enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>; %n of them go up with the next save</source>
        <translation>
            <numerusform> ; %n d’entre elles sera envoyée au prochain enregistrement</numerusform>
            <numerusform> ; %n d’entre elles seront envoyées au prochain enregistrement</numerusform>
        </translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>une image</translation>
    </message>
    <message>
        <source>%1 is not on this computer</source>
        <translation>%1 n’est pas sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>PresenceBadge</name>
    <message>
        <source>Also editing</source>
        <translation>Modifient aussi</translation>
    </message>
</context>
<context>
    <name>PresenterView</name>
    <message>
        <source>Presenter View</source>
        <translation>Mode Présentateur</translation>
    </message>
    <message>
        <source>End of show</source>
        <translation>Fin du diaporama</translation>
    </message>
    <message>
        <source>No notes for this slide</source>
        <translation>Aucune note pour cette diapositive</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Swap Screens</source>
        <translation>Permuter les écrans</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Terminer le diaporama</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Diapositive %1 sur %2</translation>
    </message>
    <message>
        <source>The audience sees a black screen</source>
        <translation>Le public voit un écran noir</translation>
    </message>
    <message>
        <source>The audience sees a white screen</source>
        <translation>Le public voit un écran blanc</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>&lt;b&gt;User&lt;/b&gt;</source>
        <translation>&lt;b&gt;Utilisateur&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation>Paramètres du profil</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>ServiceImport</name>
    <message>
        <source>the service refused the sign-in; sign in again</source>
        <translation>le service a refusé la connexion ; reconnectez-vous</translation>
    </message>
    <message>
        <source>the service answered with status %1</source>
        <translation>le service a répondu avec le statut %1</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>le service n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>le service est injoignable</translation>
    </message>
    <message>
        <source>  Importing… (pictures %1 of %2)</source>
        <translation>  Importation… (image %1 sur %2)</translation>
    </message>
    <message>
        <source>Another import is under way.</source>
        <translation>Une autre importation est déjà en cours.</translation>
    </message>
    <message>
        <source>  Importing %1…</source>
        <translation>  Importation de %1…</translation>
    </message>
    <message>
        <source>A picture could not be put on the service: %1.</source>
        <translation>Une image n’a pas pu être envoyée au service : %1.</translation>
    </message>
    <message>
        <source>%1 pictures could not be put on the service: %2.</source>
        <translation>%1 images n’ont pas pu être envoyées au service : %2.</translation>
    </message>
    <message>
        <source>1 picture not kept by the service: %1</source>
        <translation>1 image non conservée par le service : %1</translation>
    </message>
    <message>
        <source>%1 pictures not kept by the service: %2</source>
        <translation>%1 images non conservées par le service : %2</translation>
    </message>
    <message>
        <source>  Importing… (creating the presentation)</source>
        <translation>  Importation… (création de la présentation)</translation>
    </message>
    <message>
        <source>The presentation could not be created: %1.</source>
        <translation>La présentation n’a pas pu être créée : %1.</translation>
    </message>
    <message>
        <source>the service gave it no id</source>
        <translation>le service ne lui a donné aucun identifiant</translation>
    </message>
</context>
<context>
    <name>ShareClient</name>
    <message>
        <source>The service could not be reached.</source>
        <translation>Le service est injoignable.</translation>
    </message>
    <message>
        <source>The service refused the change (status %1).</source>
        <translation>Le service a refusé la modification (état %1).</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Can edit</source>
        <translation>Peut modifier</translation>
    </message>
    <message>
        <source>Can view</source>
        <translation>Peut afficher</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Share “%1”</source>
        <translation>Partager « %1 »</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Only the owner can change who this presentation is shared with.</source>
        <translation>Seul le propriétaire peut modifier les personnes avec qui cette présentation est partagée.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Type the e-mail address of the person to share with.</source>
        <translation>Saisissez l’adresse e-mail de la personne avec qui partager.</translation>
    </message>
</context>
<context>
    <name>SlideCommands</name>
    <message>
        <source>  Slide added</source>
        <translation>  Diapositive ajoutée</translation>
    </message>
    <message>
        <source>  Duplicated</source>
        <translation>  Dupliquée</translation>
    </message>
    <message>
        <source>  Can&apos;t delete last slide</source>
        <translation>  Impossible de supprimer la dernière diapositive</translation>
    </message>
    <message>
        <source>  Deleted</source>
        <translation>  Supprimé</translation>
    </message>
    <message>
        <source>  Already first</source>
        <translation>  Déjà la première</translation>
    </message>
    <message>
        <source>  Moved up</source>
        <translation>  Montée</translation>
    </message>
    <message>
        <source>  Already last</source>
        <translation>  Déjà la dernière</translation>
    </message>
    <message>
        <source>  Moved down</source>
        <translation>  Descendue</translation>
    </message>
    <message>
        <source>  No slides to paste</source>
        <translation>  Aucune diapositive à coller</translation>
    </message>
    <message>
        <source>  Slide pasted</source>
        <translation>  Diapositive collée</translation>
    </message>
    <message numerus="yes">
        <source>  %n slides pasted</source>
        <translation>
            <numerusform>  %n diapositive collée</numerusform>
            <numerusform>  %n diapositives collées</numerusform>
        </translation>
    </message>
    <message>
        <source>  Slide moved</source>
        <translation>  Diapositive déplacée</translation>
    </message>
</context>
<context>
    <name>SlideLayouts</name>
    <message>
        <source>Click to add title</source>
        <translation>Cliquez pour ajouter un titre</translation>
    </message>
    <message>
        <source>Click to add subtitle</source>
        <translation>Cliquez pour ajouter un sous-titre</translation>
    </message>
    <message>
        <source>Click to add text</source>
        <translation>Cliquez pour ajouter du texte</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Diapositive de titre</translation>
    </message>
    <message>
        <source>Title and Content</source>
        <translation>Titre et contenu</translation>
    </message>
    <message>
        <source>Two Content</source>
        <translation>Deux contenus</translation>
    </message>
    <message>
        <source>Section Header</source>
        <translation>Titre de section</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vide</translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>Ignore All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
</context>
<context>
    <name>StoredPictures</name>
    <message>
        <source>the service does not have it</source>
        <translation>le service ne l’a pas</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>le service n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>le service n’a pas pu être joint</translation>
    </message>
    <message>
        <source>the service could not send it (status %1)</source>
        <translation>le service n’a pas pu l’envoyer (statut %1)</translation>
    </message>
    <message>
        <source>what the service sent is not the picture</source>
        <translation>ce que le service a envoyé n’est pas l’image</translation>
    </message>
</context>
<context>
    <name>TextActions</name>
    <message>
        <source>B</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B)</source>
        <translation>Gras (Ctrl+B)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Italique (Ctrl+I)</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Underline (Ctrl+U)</source>
        <translation>Souligné (Ctrl+U)</translation>
    </message>
    <message>
        <source>S</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Puces</translation>
    </message>
    <message>
        <source>Bullets (Ctrl+Shift+8)</source>
        <translation>Puces (Ctrl+Maj+8)</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Numbering (Ctrl+Shift+7)</source>
        <translation>Numérotation (Ctrl+Maj+7)</translation>
    </message>
    <message>
        <source>Decrease indent</source>
        <translation>Diminuer le retrait</translation>
    </message>
    <message>
        <source>Decrease indent (Shift+Tab)</source>
        <translation>Diminuer le retrait (Maj+Tab)</translation>
    </message>
    <message>
        <source>Increase indent</source>
        <translation>Augmenter le retrait</translation>
    </message>
    <message>
        <source>Increase indent (Tab)</source>
        <translation>Augmenter le retrait (Tab)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Align left (Ctrl+L)</source>
        <translation>Aligner à gauche (Ctrl+L)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Center (Ctrl+E)</source>
        <translation>Centrer (Ctrl+E)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Align right (Ctrl+R)</source>
        <translation>Aligner à droite (Ctrl+R)</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <source>Justify (Ctrl+J)</source>
        <translation>Justifier (Ctrl+J)</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>Shrink text on overflow</source>
        <translation>Réduire le texte en cas de dépassement</translation>
    </message>
</context>
<context>
    <name>TitleEditor</name>
    <message>
        <source>Presentation title</source>
        <translation>Titre de la présentation</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>No transition</source>
        <translation>Aucune transition</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Poussée</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Balayage</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Couldn&apos;t check for updates right now.</source>
        <translation>Impossible de rechercher des mises à jour pour le moment.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version (v%1).</source>
        <translation>Vous utilisez la dernière version (v%1).</translation>
    </message>
    <message>
        <source>Update available: v%1 (you have v%2).

Download now?</source>
        <translation>Mise à jour disponible : v%1 (vous avez v%2).

Télécharger maintenant ?</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the download right now.</source>
        <translation>Impossible de lancer le téléchargement pour le moment.</translation>
    </message>
</context>
</TS>
