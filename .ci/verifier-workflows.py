#!/usr/bin/env python3
"""Vérifie les travaux de .github/workflows, qui ne peuvent pas tourner ici (macOS).

Chaque fichier doit se lire en YAML. Ses travaux ne tournent que sur les images macOS sur ARM 64
bits d'aujourd'hui, et, pour les paquets Linux de la publication, sur ubuntu-24.04 ; ils ne
prennent que les actions connues ici, chacune à une version qui tourne sur Node 24, et ne lancent
que des presets qui existent, du genre voulu (cmake --workflow --preset, cmake --preset, cmake
--build --preset, ctest --preset). Un fichier qui publie (gh release) ne se lance que sur une
étiquette v*. La commande de test du README figure telle quelle parmi les étapes. Affiche ce qu'il
a vérifié ; échoue au premier écart. Demande PyYAML (paquet Debian python3-yaml).
"""

import json
import pathlib
import re
import sys

import yaml

RACINE = pathlib.Path(__file__).resolve().parent.parent
# Les images macOS sur ARM 64 bits des exécuteurs hébergés, macos-14 retirée ; et l'image Linux des
# paquets .deb de la publication.
IMAGES = {"macos-15", "macos-26", "ubuntu-24.04"}
# Les actions permises, et leur première version majeure sur Node 24 : Node 20 a été retiré des
# exécuteurs.
ACTIONS = {"actions/checkout": 5, "actions/upload-artifact": 6}
# Les commandes qui nomment un preset, et le genre de preset qu'elles nomment.
COMMANDES_DE_PRESET = {
    r"cmake --workflow --preset": "workflowPresets",
    r"cmake --preset": "configurePresets",
    r"cmake --build --preset": "buildPresets",
    r"ctest --preset": "testPresets",
}


def echouer(message):
    print(f"échec : {message}", file=sys.stderr)
    sys.exit(1)


def presets_par_genre():
    with open(RACINE / "CMakePresets.json", encoding="utf-8") as fichier:
        presets = json.load(fichier)
    return {genre: {preset["name"] for preset in presets.get(genre, [])}
            for genre in COMMANDES_DE_PRESET.values()}


def commande_de_test_du_readme():
    readme = (RACINE / "README.md").read_text(encoding="utf-8")
    blocs = re.findall(r"```sh\n(.*?)\n```", readme, re.S)
    commandes = [bloc.strip() for bloc in blocs if "ctest" in bloc]
    if len(commandes) != 1:
        echouer(f"le README doit avoir une commande de test, il en a {len(commandes)}")
    return commandes[0]


def images_du_travail(nom, travail):
    images = travail.get("runs-on")
    if isinstance(images, str) and images.strip() == "${{ matrix.image }}":
        images = travail.get("strategy", {}).get("matrix", {}).get("image")
    if isinstance(images, str):
        images = [images]
    if not isinstance(images, list) or not images:
        echouer(f"{nom} : runs-on illisible ({travail.get('runs-on')!r})")
    return images


def verifier_action(nom, action):
    version = re.fullmatch(r"([\w.-]+/[\w.-]+)@v(\d+)", action)
    if not version or version.group(1) not in ACTIONS:
        echouer(f"{nom} : {action}, action inconnue ici (permises : {sorted(ACTIONS)}, en vN)")
    minimale = ACTIONS[version.group(1)]
    if int(version.group(2)) < minimale:
        echouer(f"{nom} : {action}, il faut v{minimale} ou plus (Node 24)")


def declencheurs(contenu):
    # PyYAML lit la clé « on » comme le booléen True.
    return contenu.get("on", contenu.get(True))


def verifier_publication(chemin, contenu):
    """Un fichier qui publie ne se lance que sur une étiquette v*, et sur rien d'autre."""
    if "gh release" not in chemin.read_text(encoding="utf-8"):
        return
    sur = declencheurs(contenu)
    poussee = sur.get("push") if isinstance(sur, dict) else None
    if not isinstance(sur, dict) or set(sur) != {"push"} or not isinstance(poussee, dict) \
            or set(poussee) != {"tags"} or poussee["tags"] != ["v*"]:
        echouer(f"{chemin.name} publie (gh release) : il ne doit se lancer que sur push, tags [\"v*\"]")
    print(f"{chemin.name} : publie, sur les seules étiquettes v*")


def verifier(chemin, presets, etapes_lancees):
    try:
        contenu = yaml.safe_load(chemin.read_text(encoding="utf-8"))
    except yaml.YAMLError as erreur:
        echouer(f"{chemin.name} n'est pas du YAML valide : {erreur}")
    if not isinstance(contenu, dict) or not isinstance(contenu.get("jobs"), dict):
        echouer(f"{chemin.name} : pas de jobs")
    verifier_publication(chemin, contenu)
    for nom_du_travail, travail in contenu["jobs"].items():
        nom = f"{chemin.name}, {nom_du_travail}"
        for image in images_du_travail(nom, travail):
            if image not in IMAGES:
                echouer(f"{nom} : l'image {image} n'est pas parmi {sorted(IMAGES)}")
        for etape in travail.get("steps", []):
            action = etape.get("uses")
            if action is not None:
                verifier_action(nom, action)
            commande = etape.get("run", "")
            for debut, genre in COMMANDES_DE_PRESET.items():
                for preset in re.findall(debut + r" (\S+)", commande):
                    if preset not in presets[genre]:
                        echouer(f"{nom} : {debut} {preset}, ce preset n'existe pas dans {genre}")
            etapes_lancees.append(commande.strip())
        print(f"{nom} : {', '.join(images_du_travail(nom, travail))}")


def main():
    presets = presets_par_genre()
    chemins = sorted((RACINE / ".github" / "workflows").glob("*.yml"))
    if not chemins:
        echouer("aucun travail dans .github/workflows")
    etapes_lancees = []
    for chemin in chemins:
        verifier(chemin, presets, etapes_lancees)
    test = commande_de_test_du_readme()
    if test not in etapes_lancees:
        echouer(f"aucune étape ne lance la commande de test du README : {test}")
    print(f"{len(chemins)} fichiers lus en YAML ; la commande de test du README y est lancée")


if __name__ == "__main__":
    main()
