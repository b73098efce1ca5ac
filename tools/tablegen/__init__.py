"""The generated data tables. Each is a function that yields rows: dicts from column name to value, in cell order."""
