"""A small modelling kit: shapes, rigs, motions and a glTF writer.

Everything is in glTF's space: metres, y up, figures face +z and have their left hand at +x. Angles are degrees.
"""
