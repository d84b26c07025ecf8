"""The fields: four for battles and two for home."""
