<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
