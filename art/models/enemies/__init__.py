"""The enemies: ordinary ones, whose pale parts take the colour of a variant, and the four great beasts."""
